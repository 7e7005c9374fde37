#pragma once

#include <type_traits>
#include <vector>

#include "Prelude.h"
#include "mirel/Check.h"

namespace mirel {

/// Engine objects in order, one reference held for each place; `T` is a pointer type. It may be a plain member of its
/// owner. Walk it with `for (FishNode* fish : fishes_)`, or over `Snapshot()` when the walk adds or removes.
template <class T>
class ObjectArray : public Object {
public:
    using Elements = std::vector<Retained<std::remove_pointer_t<T>>>;

    unsigned count() const { return static_cast<unsigned>(elements_.size()); }
    bool empty() const { return elements_.empty(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    Elements Snapshot() const { return elements_; }

    /// Null, after the assertion box, beyond the end.
    T getObjectAtIndex(unsigned index) const { return mrAssert(index < count()) ? elements_[index].get() : nullptr; }
    /// Null when empty.
    T lastObject() const { return empty() ? nullptr : elements_.back().get(); }

    /// Null is ignored.
    void addObject(T object) {
        if (object) elements_.emplace_back(object);
    }

    /// Takes out the first occurrence, if any. Without `release` the array's reference passes to the caller.
    void removeObject(T object, bool release = true) {
        for (auto place = elements_.begin(); place != elements_.end(); ++place) {
            if (place->get() != object) continue;
            if (!release) object->Retain();
            const auto leaving = std::move(*place);  // its destructor must find the array in order
            elements_.erase(place);
            return;
        }
    }

    void removeAllObjects() { Elements().swap(elements_); }

private:
    Elements elements_;
};

}  // namespace mirel
