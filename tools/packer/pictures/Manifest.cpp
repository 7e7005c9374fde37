/*
 * Turns a tree of manifest entries into a flat list of pictures to make. AddEntry walks the tree
 * depth first and passes the merged keys down, so a parent's pictures come before its children's.
 * For each name AddOrders has Expand write out the braces, then fills the values found there into
 * the keys. Pressed twins are added along the way.
 */
#include "pictures/Manifest.h"

#include <algorithm>
#include <cstdio>

#include "core/Error.h"
#include "core/Text.h"

namespace packer {
namespace {

// A name on its way to being free of braces. `values` holds one entry per pair already replaced,
// so `$1` stands for the first.
struct Expansion {
    std::string name;
    std::vector<std::string> values;
    Frame frame;
};

/// What stands between one pair of braces: "1..8", "01..12" or "a,b".
std::vector<std::string> ListValues(const std::string& braces) {
    std::vector<std::string> values;
    int first = 0, last = 0;
    if (std::sscanf(braces.c_str(), "%d..%d", &first, &last) == 2) {
        if (last < first) throw Error("{" + braces + "} runs backwards");
        // The first number as written sets the least width: "01..12" gives 01 to 12, while "1..12"
        // gives 1 to 12 without zeros.
        const size_t digits = braces.find('.');
        for (int number = first; number <= last; ++number) {
            const std::string text = std::to_string(number);
            values.push_back(std::string(digits - std::min(digits, text.size()), '0') + text);
        }
        return values;
    }
    // The added comma makes getline deliver an empty last value, so "a," means "a" and nothing,
    // and empty braces give one empty value.
    std::istringstream list(braces + ",");
    for (std::string value; std::getline(list, value, ',');) values.push_back(value);
    return values;
}

void Expand(const Expansion& partial, std::vector<Expansion>& done) {
    const size_t open = partial.name.find('{'), close = partial.name.find('}');
    if (open == std::string::npos && close == std::string::npos) return done.push_back(partial);
    if (close == std::string::npos || open > close) throw Error("unpaired braces");
    const std::vector<std::string> values = ListValues(partial.name.substr(open + 1, close - open - 1));
    // Each further pair replaces the frame, so the last one counts. "coin{1..2}{a,b}" yields
    // coin1a, coin1b, coin2a, coin2b, and coin1b is frame 1 of 2.
    Frame frame{0, static_cast<int>(values.size())};
    for (const std::string& value : values) {
        Expansion next{std::string(partial.name).replace(open, close - open + 1, value), partial.values, frame};
        next.values.push_back(value);
        Expand(next, done);
        ++frame.index;
    }
}

void AddOrders(const std::string& pattern, const Json& keys, bool pressed, std::vector<PictureOrder>& orders) {
    std::vector<Expansion> expansions;
    Within(pattern, [&] { Expand({pattern, {}, {}}, expansions); });
    for (const Expansion& expansion : expansions) {
        // Substituting in the printed text reaches strings at any depth. The result is parsed
        // again, so the values must leave it valid JSON.
        std::string text = keys.Print();
        for (size_t index = 0; index < expansion.values.size(); ++index) {
            text = Replaced(text, Join('$', index + 1), expansion.values[index]);
        }
        const Json filled = Json::Parse(text);
        orders.push_back({expansion.name, filled, expansion.frame, pressed});
        // A pressed name without braces of its own follows the plain one through its `$n`.
        if (const std::string twin = filled["pressed"].Text("{"); !pressed && twin.find('{') == std::string::npos) {
            orders.push_back({twin, filled, expansion.frame, true});
        }
    }
}

void AddEntry(const Json& entry, const Json& inherited, std::vector<PictureOrder>& orders) {
    Within(entry["name"].Text("entry"), [&] {
        entry.AllowOnly({"name", "pictures", "svg", "view", "size", "box", "fit", "show", "hide", "text", "colors",
                         "set", "animate", "wave", "effect", "pressed", "strip", "flip", "turn"});
    });
    const Json keys = inherited.Merged(entry.Without({"name", "pictures"}));
    if (entry["name"]) {
        AddOrders(entry["name"].Text(), keys, false, orders);
        const std::string twin = keys["pressed"].Text("");
        // A twin with braces is expanded by itself, and `$n` then means its own values.
        if (twin.find('{') != std::string::npos) AddOrders(twin, keys, true, orders);
    }
    // `pressed` is not handed down, or each child would order a twin under its parent's pressed
    // name.
    for (const Json& child : entry["pictures"].Items()) AddEntry(child, keys.Without({"pressed"}), orders);
}

}  // namespace

std::vector<PictureOrder> ListPictures(const Json& manifest) {
    std::vector<PictureOrder> orders;
    // These two keys are not among those that AddEntry allows.
    AddEntry(manifest.Without({"sheet", "texture"}), {}, orders);
    return orders;
}

}  // namespace packer
