#pragma once

#include "core/Json.h"
#include "pictures/Drawing.h"
#include "pictures/Manifest.h"

namespace packer {

/// Poses a part of the drawing for one frame, as an item of a manifest's "animate" list says.
void ApplyMotion(Drawing& drawing, const Json& motion, Frame frame);

/// Bends a picture as a manifest's "wave" says. The picture is `oversampling` times too large in both directions; the
/// result has the true size.
Image ApplyWave(const Image& large, int oversampling, const Json& wave, Frame frame);

}  // namespace packer
