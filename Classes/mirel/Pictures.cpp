/*
 * Makes a still image of a sprite by drawing it on an off-screen canvas, and makes a looping
 * sprite out of numbered frames.
 */
#include "mirel/Pictures.h"

#include "actions/Actions.h"
#include "base/Log.h"
#include "mirel/Strings.h"
#include "nodes/RenderTexture.h"
#include "nodes/Sprite.h"
#include "render/Animation.h"
#include "render/Image.h"
#include "widgets/ResManager.h"

Image gSpriteToImage(Sprite* sprite) {
    auto* canvas = RenderTexture::New(static_cast<int>(sprite->getWidth()), static_cast<int>(sprite->getHeight()));
    if (!canvas) return {};
    // Changed only once the canvas exists, so a failed call leaves the sprite as it was.
    sprite->setAnchor({0, 0});
    canvas->Capture(sprite);
    return canvas->getImage();
}

Sprite* NewWithAnimation(const std::string& prefix, int count, float delay, bool fromFrameCache) {
    auto* animation = Animation::New(delay);
    // File numbers start at 1: prefix "walk" and count 2 ask for walk1.png and walk2.png.
    for (int number = 1; number <= count; ++number) {
        const std::string name = mrFormat("%s%d.png", prefix.c_str(), number);
        animation->AddFrame(fromFrameCache ? ResManager::NewSpriteFrame(name)
                                           : ResManager::NewSpriteFrameWithFile(name));
    }
    // A count of 0 ends here too.
    if (animation->getFrames().empty()) {
        LogError("NewWithAnimation():no such file %s of animation", prefix.c_str());
        return nullptr;
    }
    auto* sprite = Sprite::New();
    sprite->Run(Forever(Animate(animation)));
    return sprite;
}
