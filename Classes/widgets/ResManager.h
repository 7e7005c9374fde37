#pragma once

#include <string>

#include "Prelude.h"

/// Makes sprites, frames and particles from the resources of the package. Whatever cannot be made is null.
class ResManager : public Object {
public:
    static ResManager* New();
    bool Init() { return true; }

    static std::string GetPath(const std::string& name);

    /// Caches the frames of a sheet; false when it cannot be loaded.
    static bool AddSpriteCache(const std::string& plist);
    static void RemoveSpriteCache(const std::string& plist);

    /// From the cache; a miss is not logged.
    static SpriteFrame* NewSpriteFrame(const std::string& name);
    /// The whole of an image file.
    static SpriteFrame* NewSpriteFrameWithFile(const std::string& file);

    static Sprite* NewSpriteWithSpriteFrame(const std::string& name);
    static Sprite* NewSprite(const std::string& file);
    /// One of the caller's own, which the pool does not know.
    static ParticleSystem* NewParticle(const std::string& plist);
};
