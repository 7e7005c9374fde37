#pragma once

#include <map>
#include <type_traits>

#include "Prelude.h"

namespace mirel {

/// Engine objects by ascending key, one reference held for each; `V` is a pointer type. It may be a plain member of
/// its owner.
template <class K, class V>
class ObjectMap : public Object {
public:
    unsigned count() const { return static_cast<unsigned>(members_.size()); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    /// False, changing nothing, when the key is taken.
    bool setObject(V value, const K& key) { return members_.try_emplace(key, value).second; }

    /// Null when the key is absent.
    V getObjectForKey(const K& key) const {
        const auto found = members_.find(key);
        return found == members_.end() ? nullptr : found->second.get();
    }

    void removeAllObjects() { members_.clear(); }

private:
    std::map<K, Retained<std::remove_pointer_t<V>>> members_;
};

}  // namespace mirel
