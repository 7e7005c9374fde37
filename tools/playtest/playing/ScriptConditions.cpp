// The conditions that `expect`, `until` and `shoot` take.
#include <algorithm>
#include <cstring>

#include "mirel/MRJson.h"
#include "playing/Script.h"
#include "playing/Sight.h"
#include "playing/Words.h"
#include "stage/Search.h"

namespace playtest {
namespace {

// Negate tells these complaints from ordinary failures by their text, so they have to differ from
// what a condition that merely does not hold would give.
const std::string kNoSuchKey = "the state has no such key";
const std::string kNothingNoted = "nothing was noted";

/// A condition that makes no sense is not the opposite of anything.
std::string Negate(const std::string& complaint) {
    // `not picture x` succeeds when no such picture shows, but `not golb == 5` still fails, so
    // that a misspelt key cannot pass for a condition that is false.
    if (complaint == kBadArguments || complaint == kNoSuchKey || complaint == kNothingNoted) return complaint;
    return Unless(!complaint.empty(), "it holds");
}

}  // namespace

std::string Script::Check(const std::string& condition) const {
    Words words(condition);
    std::string key;
    words >> key;
    if (key == "not") return Negate(Check(RestOf(words)));
    if (key == "picture") return Unless(!FindPicture(RestOf(words)).empty(), "no such picture is visible");
    if (key == "text") return Unless(ShowsText(RestOf(words)), "no such text is visible");
    if (key == "top") {
        const auto layers = LayerNames();
        // With no layers open the name is "nothing", so `top nothing` can be asked for.
        const std::string top = layers.empty() ? "nothing" : layers.back();
        return Unless(top == RestOf(words), top + " is on top");
    }
    if (key == "sent") {
        std::string command;
        words >> command;
        const std::string wanted = RestOf(words);
        const auto arguments = stage_.host.ArgumentsOf(command);
        if (arguments.empty()) return "it was never sent";
        // Without an argument one recorded call is enough. With one, it may match a call other
        // than the last, though the complaint quotes the last.
        return Unless(wanted.empty() || std::ranges::count(arguments, wanted) > 0, "the last had " + arguments.back());
    }
    return CompareState(key, words);
}

std::string Script::CompareState(const std::string& key, Words& words) const {
    // The state is built afresh for each check. Keys that StateLine leaves out, such as `fish`
    // without a fishing scene, end here as unknown.
    const MRJson* actual = MRJson::Decode(StateLine())->Get(key);
    if (!actual) return kNoSuchKey;
    const std::string complaint = "it is " + actual->ToString();

    const std::string wanted = RestOf(words);
    Words terms(wanted);
    std::string relation;
    terms >> relation;
    double offset = 0;
    // With gold noted at 500 and now 620, `gold gained 120` sets the offset to 500, finds a digit
    // where `<` or `>` could stand, takes `==`, and compares 620 - 500 with 120.
    if (relation == "gained") {
        const MRJson* before = MRJson::Decode(noted_)->Get(key);
        if (!before) return kNothingNoted;
        offset = before->GetDouble();
        if (!std::strchr("<>", (terms >> std::ws).peek())) {
            relation = "==";
        } else {
            terms >> relation;
        }
    }
    static const std::map<std::string, bool (*)(double, double)> kRelations = {
        {"==", [](double a, double b) { return a == b; }}, {"<", [](double a, double b) { return a < b; }},
        {"<=", [](double a, double b) { return a <= b; }}, {">", [](double a, double b) { return a > b; }},
        {">=", [](double a, double b) { return a >= b; }},
    };
    if (const auto found = kRelations.find(relation); found != kRelations.end()) {
        double bound = 0;
        if (!(terms >> bound)) return kBadArguments;
        return Unless(found->second(actual->GetDouble() - offset, bound),
                      offset == 0 ? complaint : complaint + ", and was " + std::to_string(std::lround(offset)));
    }
    // Without a relation the whole rest is one JSON value, the first word included, which is why
    // it is read from `wanted` and not from `terms`. Both sides are compared as printed text,
    // which serves lists and strings too.
    const MRJson* value = MRJson::Decode(wanted);
    return value ? Unless(value->ToString() == actual->ToString(), complaint) : kBadArguments;
}

}  // namespace playtest
