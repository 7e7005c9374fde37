/*
 * Lends particle systems from a pool that is searched by file name. `GetParticle` first restarts a
 * free entry; only when there is none does it load the definition and add an entry, which counts
 * as used from the start. `UnUse` frees the entry and takes the system out of the scene, ready for
 * the next request for the same file.
 */
#include "widgets/ParticleManager.h"

#include <algorithm>

#include "nodes/ParticleDefinition.h"
#include "nodes/ParticleSystem.h"

ParticleData* ParticleData::New(const std::string& name, ParticleSystem* particle, ParticleDefinition* dictionary) {
    auto* entry = Create<ParticleData>();
    entry->Init(name, particle, dictionary);
    return entry;
}

bool ParticleData::Init(const std::string& name, ParticleSystem* particle, ParticleDefinition* dictionary) {
    name_ = name;
    particle_ = particle;
    dictionary_ = dictionary;
    return true;
}

ParticleSystem* ParticleManager::GetParticle(const std::string& plist, float /*unused*/) {
    ParticleData* entry = TakeFree(plist);
    if (!entry) entry = AddEntry(plist);
    if (!entry) return nullptr;

    ParticleSystem* particle = entry->GetParticle();
    // Mode, scale and opacity are set on new and reused systems alike. Visibility and rotation are
    // restored in `TakeFree` alone, as a new system has had no borrower yet.
    particle->setMode(ParticleSystem::Mode::kRelative);
    particle->setScale(kScale);
    particle->setOpacity(255);  // its last user may have faded it
    return particle;
}

ParticleData* ParticleManager::TakeFree(const std::string& plist) {
    for (ParticleData* entry : pool_) {
        if (entry->getUsing() || entry->getName() != plist) continue;
        entry->setUsing(true);
        // Whatever its last borrower did to it must not show.
        ParticleSystem* particle = entry->GetParticle();
        particle->setVisible(true);
        particle->setRotation(0);
        // When it was given back, the system went through `Stop` and `Cleanup`, so it is reset and
        // scheduled afresh before it is lent again.
        particle->Reset();
        particle->ScheduleUpdate(ParticleSystem::kUpdatePriority);
        return entry;
    }
    return nullptr;
}

ParticleData* ParticleManager::AddEntry(const std::string& plist) {
    ParticleDefinition* definition = ParticleDefinition::Load(plist);
    if (!definition) return nullptr;
    pool_.addObject(ParticleData::New(plist, ParticleSystem::New(definition), definition));
    return pool_.lastObject();
}

void ParticleManager::UnUse(ParticleSystem* particle) {
    const auto entry = std::ranges::find(pool_, particle, &ParticleData::GetParticle);
    if (entry == pool_.end()) return;

    (*entry)->setUsing(false);
    particle->Reset();
    particle->Stop();
    particle->Cleanup();
    // The entry still retains the system, so it outlives its removal from the parent.
    particle->RemoveFromParent();
}

int ParticleManager::getUsedCount() const {
    return static_cast<int>(std::ranges::count_if(pool_, &ParticleData::getUsing));
}
