#pragma once

#include <string>

#include "Prelude.h"
#include "nodes/Node.h"

/// One item of an award: its icon and its amount on a plate.
class GiftItemNode : public Node {
public:
    /// `kind` is "coins", "cash", "collect_90000", or the name of a frame without ".png".
    static GiftItemNode* New(const std::string& background, const std::string& kind, int amount);

private:
    bool Init(const std::string& background, const std::string& kind, int amount);
};
