#pragma once

#include <plist/plist.h>

#include <cstdlib>
#include <string>

namespace packer {

/// The XML text of a property list, which is freed.
inline std::string FinishPlist(plist_t root) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    std::string text(xml, length);
    std::free(xml);
    plist_free(root);
    return text;
}

}  // namespace packer
