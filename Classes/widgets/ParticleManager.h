#pragma once

#include <string>

#include "Prelude.h"
#include "mirel/ObjectArray.h"

/// One system of the pool.
class ParticleData : public Object {
public:
    /// It starts in use.
    static ParticleData* New(const std::string& name, ParticleSystem* particle, ParticleDefinition* dictionary);
    bool Init(const std::string& name, ParticleSystem* particle, ParticleDefinition* dictionary);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    bool getUsing() const { return using_; }
    void setUsing(bool inUse) { using_ = inUse; }
    ParticleDefinition* getDictionary() const { return dictionary_; }
    ParticleSystem* GetParticle() const { return particle_; }

private:
    std::string name_;
    bool using_ = true;
    Retained<ParticleDefinition> dictionary_;
    Retained<ParticleSystem> particle_;
};

/// Lends particle systems by the name of their file. The pool never shrinks, and a system that is not given back is
/// lost to it, so borrow through "widgets/PooledParticle.h".
class ParticleManager : public Object {
public:
    static constexpr float kScale = 2;

    static ParticleManager* New() { return Create<ParticleManager>(); }

    /// A system that has just started, at `kScale`, whose particles move with it. Null when the file cannot be used.
    ParticleSystem* GetParticle(const std::string& plist, float unused = 0);
    /// Stops the system and removes it from its parent. One that is not the pool's is left alone.
    void UnUse(ParticleSystem* particle);

    /// How many systems were ever made, and how many are out now.
    int getPoolSize() const { return static_cast<int>(pool_.count()); }
    int getUsedCount() const;

private:
    ParticleData* TakeFree(const std::string& plist);
    ParticleData* AddEntry(const std::string& plist);

    ObjectArray<ParticleData*> pool_;
};
