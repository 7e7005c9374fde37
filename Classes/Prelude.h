// The game speaks the vocabulary of the engine and of the utility library unqualified. Every game header that names
// one of their types includes this.
#pragma once

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace mirel {
class AsyncHttpClient;
class AsyncHttpRequest;
class AsyncHttpResponse;
class MRBuffer;
class MRDraw;
class MRJson;
}  // namespace mirel

using namespace engine;
using namespace mirel;
