/*
 * Collects frames into animations and keeps these by name in one cache, whose `Find` lends a
 * pointer, or null for an unknown name.
 */
#include "render/Animation.h"

#include "render/SpriteFrame.h"

namespace engine {

void Animation::AddFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

AnimationCache& AnimationCache::Get() {
    static auto* cache = new AnimationCache;
    return *cache;
}

Animation* AnimationCache::Find(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine
