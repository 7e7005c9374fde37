#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/Forward.h"
#include "base/Object.h"

namespace engine {

/// Frames that are shown in turn, each for the same time. The action `Animate` plays them.
class Animation : public Object {
public:
    explicit Animation(float secondsPerFrame) : delay_(secondsPerFrame) {}

    static Animation* New(float secondsPerFrame) { return Create<Animation>(secondsPerFrame); }

    /// A null frame is skipped.
    void AddFrame(SpriteFrame* frame);

    const std::vector<Retained<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelay() const { return delay_; }

private:
    std::vector<Retained<SpriteFrame>> frames_;
    float delay_;
};

/// Animations kept by name.
class AnimationCache {
public:
    static AnimationCache& Get();

    void Add(const std::string& name, Animation* animation) { animations_[name] = animation; }
    Animation* Find(const std::string& name) const;
    void Clear() { animations_.clear(); }

private:
    std::unordered_map<std::string, Retained<Animation>> animations_;
};

}  // namespace engine
