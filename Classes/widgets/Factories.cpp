/*
 * Builds small widgets ready to be placed, and gives up with null when the lock's picture or all
 * of an animation's frames are missing.
 */
#include "widgets/Factories.h"

#include "render/Animation.h"
#include "render/SpriteFrame.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

Sprite* gNewLockNode(int level) {
    Sprite* lock = Picture("res/ui/exchange/exchange_lock.png");
    if (!lock) return nullptr;

    const Grid grid(lock, {129, 84});
    gAddChild(lock, Digits(level, "res/ui/exchange/exchange_lock_number.png", grid.Box(12, 16)),
              grid.FromBottom(94.5f, 32.5f));
    return lock;
}

Button* gNewShopBack(Object* target, ButtonSelector selector, int priority, bool checkMove) {
    return PictureButton("res/ui/shop/shop_back.png", "res/ui/shop/shop_back_selected.png", priority, target,
                         std::move(selector), checkMove);
}

Sprite* gNewSpriteWithFrames(const std::string& prefix, int count, float delay) {
    Animation* animation = NumberedFrames(prefix + "_", 1, count, delay);
    if (animation->getFrames().empty()) return nullptr;

    auto* sprite = Sprite::New();
    // The size is taken from a frame because the sprite is created without a picture. The check
    // above matters here, as back() must not be called on an empty list.
    sprite->setContentSize(animation->getFrames().back()->getSize());
    sprite->Run(Forever(Animate(animation)));
    return sprite;
}
