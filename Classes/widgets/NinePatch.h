#pragma once

#include <string>

#include "Prelude.h"
#include "nodes/Sprite.h"

/// A panel of any size from a picture of 3 x 3 equal cells: the corners stay, the edges and the middle are tiled.
class NinePatch : public SpriteBatch {
public:
    /// Null when the picture cannot be loaded.
    static NinePatch* New(float width, float height, const std::string& file);
    bool Init(float width, float height, const std::string& file);

    /// Lays the tiles anew. The panel is never smaller than its picture.
    void Resize(float width, float height);
};
