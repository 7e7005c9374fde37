// The two containers inside a JSON value.
#pragma once

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

#include "Prelude.h"
#include "base/Log.h"

namespace mirel {

/// Holds objects in order; `T` is a pointer type. A null pointer is not stored.
template <class T>
class MRArray : public Object {
public:
    using Elements = std::vector<Retained<std::remove_pointer_t<T>>>;

    const Elements& getElements() const { return elements_; }

    /// Null, with a log line, beyond the end.
    T At(unsigned index) const {
        if (index < elements_.size()) return elements_[index];
        LogError("mrarray index out of bounds");
        return nullptr;
    }

    void Append(T element) { InsertAt(elements_.size(), element); }

    /// Beyond the end it logs a line and appends.
    void InsertAt(unsigned index, T element) {
        if (index > elements_.size()) LogError("mrarray insert index out of bounds");
        if (element) elements_.emplace(elements_.begin() + std::min<std::size_t>(index, elements_.size()), element);
    }

    /// Without `release` the array's reference passes to the caller.
    void RemoveAt(unsigned index, bool release) {
        if (index >= elements_.size()) return;
        if (!release) elements_[index]->Retain();
        elements_.erase(elements_.begin() + index);
    }

private:
    Elements elements_;
};

/// Holds objects by ascending key; `V` is a pointer type. A null pointer is not stored.
template <class K, class V>
class MRDictionary : public Object {
public:
    using Members = std::map<K, Retained<std::remove_pointer_t<V>>>;

    const Members& getMembers() const { return members_; }

    /// Replaces what the key held. True when stored.
    bool Set(const K& key, V value) {
        if (value) members_[key] = value;
        return value != nullptr;
    }
    void Pop(const K& key) { members_.erase(key); }
    void RemoveAllObjects() { members_.clear(); }

private:
    Members members_;
};

}  // namespace mirel
