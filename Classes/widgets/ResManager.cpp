/*
 * Hands requests for frames, sprites, textures and particles on to the shared caches or to the
 * factories of the node types. Apart from creating the manager, everything here is static and
 * keeps no state, so what one caller loads into the caches is there for the others.
 */
#include "widgets/ResManager.h"

#include "base/Log.h"
#include "nodes/ParticleSystem.h"
#include "nodes/Sprite.h"
#include "platform/Files.h"
#include "render/SpriteFrame.h"
#include "render/Texture.h"

ResManager* ResManager::New() {
    auto* manager = Create<ResManager>();
    return manager->Init() ? manager : nullptr;
}

std::string ResManager::GetPath(const std::string& name) { return files::FullPath(name); }

bool ResManager::AddSpriteCache(const std::string& plist) { return FrameCache::Get().AddSheet(plist); }

void ResManager::RemoveSpriteCache(const std::string& plist) { FrameCache::Get().RemoveSheet(plist); }

// Only searches the shared cache, so the name's sheet must have been added beforehand.
SpriteFrame* ResManager::NewSpriteFrame(const std::string& name) { return FrameCache::Get().Find(name); }

SpriteFrame* ResManager::NewSpriteFrameWithFile(const std::string& file) {
    // This way goes past the frame cache: each call builds a new frame over the loaded texture.
    if (Texture* texture = TextureCache::Get().Load(file)) return SpriteFrame::New(texture, {{}, texture->getSize()});
    LogError("ResManager::NewSpriteFrameWithFile():");
    return nullptr;
}

Sprite* ResManager::NewSpriteWithSpriteFrame(const std::string& name) {
    if (SpriteFrame* frame = NewSpriteFrame(name)) return Sprite::NewWithFrame(frame);
    // The lookup itself is silent, so the miss is logged here with the name that was asked for.
    LogError("ResManager::NewSpriteWithSpriteFrame(): frame is null ,img_name=%s", name.c_str());
    return nullptr;
}

Sprite* ResManager::NewSprite(const std::string& file) { return Sprite::NewWithFile(file); }

ParticleSystem* ResManager::NewParticle(const std::string& plist) { return ParticleSystem::NewWithFile(plist); }
