// What the display and its panels are put together from.
#pragma once

#include <string>

#include "data/SceneData.h"
#include "widgets/Shorthand.h"

/// The frame as a sprite, or an empty sprite when it is missing, so that a layout may measure it and build on it.
Sprite* Piece(const std::string& frame);

/// Scales `node`, which may be null, and gives it back.
template <class T>
T* Scaled(T* node, float scale) {
    if (node) node->setScale(scale);
    return node;
}

/// The whole window, as measured inside a screen that is scaled to the design size.
Size gWindowInDesignUnits();

/// Large golden digits, in which ':' is the sign before a prize.
DigitLabel* GoldDigits(const std::string& text, int cellHeight = 50);

/// The wide OK button of awards and of the card game, which takes touches on its plate alone.
Button* NewConfirmButton(int priority, Object* target, const ButtonSelector& callback);

/// Puts the button's picture on its centre, so that it can rock in place, and gives it back.
Node* CentrePicture(Button* button);

/// The frames "<prefix>1.png" to "<prefix><count>.png" at ten a second, kept in the animation cache under `name`.
Animation* CachedAnimation(const std::string& name, const std::string& prefix, int count);
