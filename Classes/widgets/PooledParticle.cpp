/*
 * Ties a loan from the particle pool to the life of a C++ object: construction borrows, and
 * `Reset`, which assignment and destruction also go through, gives back.
 */
#include "widgets/PooledParticle.h"

#include "core/HSStatic.h"
#include "mirel/Placement.h"
#include "widgets/ParticleManager.h"

PooledParticle::PooledParticle(const std::string& plist)
    : pool_(gStatic->getParticleManager()), particle_(pool_->GetParticle(plist)) {}

PooledParticle& PooledParticle::operator=(PooledParticle&& other) noexcept {
    if (this == &other) return *this;
    // The present loan has to go back before it is overwritten, or its entry would stay marked as
    // used.
    Reset();
    pool_ = other.pool_;
    particle_ = std::move(other.particle_);
    return *this;
}

void PooledParticle::Reset() {
    // The pool is held weakly; if it has gone first, the system is simply let go.
    if (pool_ && particle_) pool_->UnUse(particle_);
    particle_ = nullptr;
}

PooledParticleNode* PooledParticleNode::New(const std::string& plist) {
    auto* node = Create<PooledParticleNode>();
    node->particle_ = PooledParticle(plist);
    return gAddChild(node, node->particle_, {}) ? node : nullptr;
}
