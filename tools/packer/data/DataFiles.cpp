#include "data/DataFiles.h"

#include <regex>

#include "BuildSettings.h"
#include "core/Error.h"
#include "core/Json.h"
#include "core/Plist.h"
#include "core/Text.h"
#include "mirel/cipher/DataFileCipher.h"

namespace packer {
namespace {

/// Particles share a texture with the coins and nets that they lie between, so that all of them are one draw call.
constexpr char kParticleSheet[] = "res/texture/gamescene.plist";

plist_t ToPlist(const Json& value) {
    if (value.isText()) return plist_new_string(value.Text().c_str());
    if (value.isNumber()) return plist_new_real(value.Number());
    if (!value.isList()) return plist_new_bool(value.Flag(false));
    plist_t list = plist_new_array();
    for (const Json& item : value.Items()) plist_array_append_item(list, ToPlist(item));
    return list;
}

std::string DescribeParticles(const Json& own, const Json& siblings) {
    const Json effect = own.BasedOn("like", siblings);
    effect.AllowOnly({"frames", "glow",   "burst",    "rate",  "duration", "life",  "trail",
                      "area",   "radius", "angle",    "speed", "gravity",  "drag",  "sway",
                      "size",   "growth", "rotation", "spin",  "aligned",  "colors"});
    if (effect["frames"].Items().empty()) throw Error("no frames");
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "sheet", plist_new_string(kParticleSheet));
    for (const Json& field : effect.Items()) {
        plist_dict_set_item(root, field.Key().c_str(), ToPlist(field));
    }
    return FinishPlist(root);
}

}  // namespace

void MakeTable(Job& job) {
    const std::string file = EncipherDataFile(Json::Parse(job.ReadSource()).Print(), build_settings::kDataFileKey);
    job.Write("res/data/" + job.getSource().stem().string() + ".jscry", file);
}

void MakeParticles(Job& job) {
    const Json effects = Json::Parse(job.ReadSource());
    for (const Json& effect : effects.Items()) {
        job.Write("res/particle/" + effect.Key() + ".plist",
                  Within(effect.Key(), [&] { return DescribeParticles(effect, effects); }));
    }
}

void MakeTexts(Job& job) {
    const std::regex wellFormed(R"(("[^"]+" = "[^"]*";)?[^"]*)");
    const std::string table = job.ReadSource();
    std::istringstream lines(table);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!std::regex_match(line, wellFormed)) throw Error(Join("line ", number, R"( is not "key" = "text";)"));
    }
    job.Write("SharedResources/" + job.getSource().filename().string(), table);
}

}  // namespace packer
