#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Object.h"

namespace engine {

/// Posted once the drawing context is usable again after a stay in the background.
inline constexpr char kComeToForeground[] = "event_come_to_foreground";

/// Named broadcasts. Observers are not kept alive: one that is destroyed simply stops hearing.
class Notifications {
public:
    static Notifications& Get();

    template <class T>
    void AddObserver(T* observer, void (T::*handler)(Object*), const std::string& name) {
        Add(observer, name, [observer, handler](Object* payload) { (observer->*handler)(payload); });
    }
    void RemoveObserver(const Object* observer, const std::string& name);

    /// Calls the observers of `name` in the order in which they were added.
    void Post(const std::string& name, Object* payload = nullptr);

private:
    struct Entry {
        Weak<Object> observer;
        std::string name;
        std::function<void(Object*)> call;
    };

    void Add(Object* observer, const std::string& name, std::function<void(Object*)> call);

    std::vector<Entry> entries_;
};

}  // namespace engine
