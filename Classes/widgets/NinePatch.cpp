#include "widgets/NinePatch.h"

#include <algorithm>
#include <vector>

#include "mirel/Placement.h"
#include "render/Texture.h"

namespace {

constexpr int kTileTag = 1000;

/// One column or row of tiles.
struct Strip {
    int cell;  ///< 0, 1 or 2, in the direction of the positions
    float position;
    float length;
};

/// An edge at either end of `length`, and between them middle cells, of which the last may be cut short.
std::vector<Strip> Divide(float length, float cell) {
    constexpr float kSliver = 0.001f;
    const float farEdge = length - cell;
    std::vector<Strip> strips{{0, 0, cell}};
    for (int i = 1; i * cell < farEdge - kSliver; ++i)
        strips.push_back({1, i * cell, std::min(cell, farEdge - i * cell)});
    strips.push_back({2, farEdge, cell});
    return strips;
}

}  // namespace

NinePatch* NinePatch::New(float width, float height, const std::string& file) {
    auto* panel = Create<NinePatch>();
    return panel->Init(width, height, file) ? panel : nullptr;
}

bool NinePatch::Init(float width, float height, const std::string& file) {
    if (!InitWithFile(file)) return false;
    Resize(width, height);
    return true;
}

void NinePatch::Resize(float width, float height) {
    const Size picture = getTexture()->getSize();
    const Size cell{picture.width / 3, picture.height / 3};
    setContentSize({std::max(width, picture.width), std::max(height, picture.height)});

    RemoveAllChildren();
    const std::vector<Strip> columns = Divide(getWidth(), cell.width);
    for (const Strip& row : Divide(getHeight(), cell.height)) {
        for (const Strip& column : columns) {
            // Rows count upwards, but the picture's downwards.
            const Rect source{column.cell * cell.width, (2 - row.cell) * cell.height, column.length, row.length};
            gAddChild(this, Sprite::NewWithTexture(getTexture(), source), {column.position, row.position}, kBottomLeft,
                      0, kTileTag);
        }
    }
}
