/*
 * Makes small parts that the display and its panels share, from sprites and digit labels to a
 * confirm button and cached animations. A missing frame yields an empty sprite, so a caller need
 * not test for null, whereas the confirm button can come back null.
 */
#include "hud/Pieces.h"

#include "render/Animation.h"
#include "widgets/Grid.h"

Sprite* Piece(const std::string& frame) {
    Sprite* sprite = Frame(frame);
    return sprite ? sprite : Sprite::New();
}

Size gWindowInDesignUnits() {
    // A screen 1600 pixels wide at a design scale of 2 measures 800 units.
    const float scale = gStatic->getDesignScale();
    return {gStatic->getScreenW() / scale, gStatic->getScreenH() / scale};
}

DigitLabel* GoldDigits(const std::string& text, int cellHeight) {
    return DigitLabel::New(text, "res/ui/font/gold_text.png", 36, cellHeight);
}

Button* NewConfirmButton(int priority, Object* target, const ButtonSelector& callback) {
    Button* button = PictureButton("res/ui/treasure_box/boxshop_confirm_btn.png",
                                   "res/ui/treasure_box/boxshop_confirm_btn_down.png", priority, target, callback);
    if (!button) return nullptr;

    const Grid grid(button, {300, 86});
    button->setTouchRect({grid.FromTop(109, 63), grid.Box(97, 54)});
    return button;
}

Node* CentrePicture(Button* button) {
    // The loop covers every child, not just the normal picture, so that all of them turn about the
    // same point.
    for (Node* picture : button->getChildren()) {
        picture->setAnchor({0.5f, 0.5f});
        picture->setPosition(button->getCentre());
    }
    return button->getNormalNode();
}

Animation* CachedAnimation(const std::string& name, const std::string& prefix, int count) {
    // A hit ignores prefix and count, so one name must stand for one set of frames.
    Animation* animation = AnimationCache::Get().Find(name);
    if (!animation) {
        animation = NumberedFrames(prefix, 1, count, 0.1f);
        AnimationCache::Get().Add(name, animation);
    }
    return animation;
}
