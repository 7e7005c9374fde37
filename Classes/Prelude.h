// The game speaks the engine's vocabulary unqualified. Every game header that names an engine type includes this.
#pragma once

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

using namespace engine;
