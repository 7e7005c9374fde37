#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A value of a property-list file. Asking for what is not there gives an absent value, whose reads give their
/// fallbacks.
class PropertyList {
public:
    /// Absent when the file is missing or damaged.
    static PropertyList Load(const std::string& file);

    explicit operator bool() const { return node_ != nullptr; }
    PropertyList operator[](const char* key) const;

    std::vector<PropertyList> getItems() const;
    std::vector<std::pair<std::string, PropertyList>> getMembers() const;
    std::string getText() const;
    /// A boolean reads as 0 or 1.
    float getNumber(float fallback = 0) const;

private:
    PropertyList(std::shared_ptr<void> root, void* node) : root_(std::move(root)), node_(node) {}

    std::shared_ptr<void> root_;
    void* node_;
};

}  // namespace engine
