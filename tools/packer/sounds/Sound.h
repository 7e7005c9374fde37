#pragma once

#include "core/Job.h"
#include "core/Json.h"
#include "sounds/Track.h"

namespace packer {

/// Plays a recipe, whose voices may start from one of the named `instruments`.
Track Synthesise(const Json& recipe, const Json& instruments);

/// NAME.json becomes SharedResources/music/NAME.mp3. The instruments are in instruments.json, one folder up.
void MakeSound(Job& job);

}  // namespace packer
