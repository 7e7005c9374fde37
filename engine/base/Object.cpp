#include "base/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<int> liveObjects{0};

/// Never destroyed, so that objects released during the process's exit still find it.
std::vector<const Object*>& Pool() {
    static auto* pool = new std::vector<const Object*>;
    return *pool;
}

}  // namespace

Object::Object() { liveObjects.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
    if (alive_) *alive_ = false;
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::Autorelease() const { Pool().push_back(this); }

int Object::getLiveCount() { return liveObjects.load(std::memory_order_relaxed); }

void Object::Destroy() const {
    if (alive_) *alive_ = false;
    references_ = 1;  // a destructor that briefly retains its own object must not destroy it again
    delete this;
}

const std::shared_ptr<bool>& Object::getLifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void DrainAutoreleasePool() {
    auto& pool = Pool();
    // By index, because a destructor may autorelease more.
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->Release();
    pool.clear();
}

}  // namespace engine
