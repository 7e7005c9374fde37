#pragma once

#include <box2d/b2_math.h>

#include "Prelude.h"

/// Where an outline stands, for `SceneData::HaulShoal`. `degrees` run counter-clockwise.
inline b2Transform gPlaceOutline(Point position, float degrees = 0) {
    return {{position.x, position.y}, b2Rot(ToRadians(degrees))};
}
