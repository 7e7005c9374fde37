#pragma once

#include <string>

#include "Prelude.h"
#include "nodes/ParticleSystem.h"

class ParticleManager;

/// A particle system borrowed from the game's pool. It goes back, and out of the scene, when its holder is destroyed,
/// reset or given another.
///
///     smoke_ = PooledParticle("res/particle/smoke.plist");
///     gAddChild(this, smoke_, muzzle);
class PooledParticle {
public:
    PooledParticle() = default;
    /// Stays empty when the file cannot be used.
    explicit PooledParticle(const std::string& plist);
    PooledParticle(PooledParticle&& other) noexcept = default;
    PooledParticle& operator=(PooledParticle&& other) noexcept;
    ~PooledParticle() { Reset(); }

    void Reset();

    ParticleSystem* get() const { return particle_; }
    ParticleSystem* operator->() const { return particle_; }
    operator ParticleSystem*() const { return particle_; }

private:
    Weak<ParticleManager> pool_;
    Retained<ParticleSystem> particle_;
};

/// A node that shows a pooled system at its origin for as long as it exists: an effect that nobody has to keep track
/// of. It goes with its parent, or sooner by `Run(Sequence(Delay(1), RemoveSelf()))`.
class PooledParticleNode : public Node {
public:
    /// Null when the file cannot be used.
    static PooledParticleNode* New(const std::string& plist);

    ParticleSystem* getParticle() const { return particle_; }

private:
    PooledParticle particle_;
};
