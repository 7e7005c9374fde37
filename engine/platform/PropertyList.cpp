/*
 * Reads property lists through libplist. Each value pairs a node with shared ownership of the
 * whole tree, so it stays usable after the list it came from has gone. An absent value has a null
 * node, which the library's lookups and size queries accept.
 */
#include "platform/PropertyList.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>

#include "platform/Files.h"

namespace engine {
namespace {

/// Takes over a text that the library allocated.
std::string Adopt(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

}  // namespace

PropertyList PropertyList::Load(const std::string& file) {
    plist_t root = nullptr;
    if (const auto bytes = files::Read(file)) {
        plist_from_memory(bytes->data(), static_cast<std::uint32_t>(bytes->size()), &root);
    }
    // The nodes belong to the root, so only the root is freed, once the last value that shares it
    // is gone.
    return {std::shared_ptr<void>(root, plist_free), root};
}

PropertyList PropertyList::operator[](const char* key) const { return {root_, plist_dict_get_item(node_, key)}; }

std::vector<PropertyList> PropertyList::getItems() const {
    std::vector<PropertyList> items;
    for (std::uint32_t i = 0; i < plist_array_get_size(node_); ++i) {
        items.push_back({root_, plist_array_get_item(node_, i)});
    }
    return items;
}

std::vector<std::pair<std::string, PropertyList>> PropertyList::getMembers() const {
    std::vector<std::pair<std::string, PropertyList>> members;
    plist_dict_iter walk = nullptr;
    plist_dict_new_iter(node_, &walk);
    for (std::uint32_t i = 0; i < plist_dict_get_size(node_); ++i) {
        // The library allocates the key for the caller, hence `Adopt`, while the value still
        // belongs to the tree. The iterator is allocated too and is freed after the loop.
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node_, walk, &key, &value);
        members.emplace_back(Adopt(key), PropertyList{root_, value});
    }
    std::free(walk);
    return members;
}

std::string PropertyList::getText() const {
    char* text = nullptr;
    if (plist_get_node_type(node_) == PLIST_STRING) plist_get_string_val(node_, &text);
    return Adopt(text);
}

float PropertyList::getNumber(float fallback) const {
    switch (plist_get_node_type(node_)) {
        case PLIST_BOOLEAN: return plist_bool_val_is_true(node_) ? 1 : 0;
        case PLIST_UINT: {
            std::uint64_t value = 0;
            plist_get_uint_val(node_, &value);
            // Negative integers arrive as large unsigned ones, so 18446744073709551615 reads as
            // -1.
            return static_cast<float>(static_cast<std::int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node_, &value);
            // NaN fails this comparison as well and gives the fallback.
            return std::abs(value) < 1e9 ? static_cast<float>(value) : fallback;
        }
        default: return fallback;
    }
}

}  // namespace engine
