#pragma once

#include "pictures/Image.h"

namespace packer {

/// Turns every colour into the shade of gold that is as light.
void Gild(Image& image);
void MakeGrey(Image& image);
void Darken(Image& image);

Image Mirrored(const Image& image, bool leftToRight);
Image TurnedClockwise(const Image& image);
/// The image at a size no larger than its own; each pixel is the mean of the area that it replaces.
Image Squeezed(const Image& image, int width, int height);

}  // namespace packer
