/*
 * Turns a property list into the settings that a particle system works from. Loading takes the
 * pictures and the colours first, as only these two can make it fail, and then fills in the plain
 * values. The overloads of Read choose the parsing by the type of the field, and an absent key
 * leaves the default in place.
 */
#include "nodes/ParticleDefinition.h"

#include <algorithm>
#include <charconv>

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "render/SpriteFrame.h"

namespace engine {
namespace {

using Range = ParticleDefinition::Range;

void Read(const PropertyList& value, float& field) { field = value.getNumber(field); }

void Read(const PropertyList& value, bool& field) { field = value.getNumber() != 0; }

void Read(const PropertyList& value, Point& field) {
    if (const auto items = value.getItems(); items.size() == 2) field = {items[0].getNumber(), items[1].getNumber()};
}

void Read(const PropertyList& value, Range& field) {
    // Both ends begin as the single number, or as the old values if there is none, and a list of
    // two then replaces them: 3 gives 3 to 3, and [1, 4] gives 1 to 4.
    Point ends{value.getNumber(field.low), value.getNumber(field.high)};
    Read(value, ends);
    field = {ends.x, ends.y};
}

bool ReadColors(const PropertyList& value, std::vector<Color>& colors) {
    // An absent list keeps the default colour, while one that is present but empty fails at the
    // end.
    if (!value) return true;
    colors.clear();
    for (const PropertyList& item : value.getItems()) {
        const std::string text = item.getText();
        if (text.size() != 9 || text[0] != '#') return false;
        std::uint32_t bits = 0;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
        // The first pair of digits is the highest byte: "#ff800040" gives red 255, green 128, blue
        // 0 and alpha 64.
        const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
        colors.push_back({channel(24), channel(16), channel(8), channel(0)});
    }
    return !colors.empty();
}

bool ReadFrames(const PropertyList& file, std::vector<Retained<SpriteFrame>>& frames) {
    const std::string sheet = file["sheet"].getText();
    if (sheet.empty() || !FrameCache::Get().AddSheet(sheet)) return false;
    for (const PropertyList& name : file["frames"].getItems()) {
        frames.emplace_back(FrameCache::Get().Find(name.getText()));
        // A name that is not found ends the load, so a finished definition holds no null frame.
        if (!frames.back()) return false;
    }
    return !frames.empty();
}

}  // namespace

ParticleDefinition* ParticleDefinition::Load(const std::string& file) {
    const auto list = PropertyList::Load(file);
    auto& definition = *Create<ParticleDefinition>();
    if (!ReadFrames(list, definition.frames) || !ReadColors(list["colors"], definition.colors)) {
        ReportMissing("particle file", files::ShortName(file));
        return nullptr;
    }
    Read(list["glow"], definition.glow);
    definition.glow = std::clamp(definition.glow, 0.f, 1.f);
    // Clamped while still a float, since converting one beyond the range of int is undefined.
    definition.burst = static_cast<int>(std::clamp<float>(list["burst"].getNumber(), 0, kMostParticles));
    Read(list["rate"], definition.rate);
    Read(list["duration"], definition.duration);
    Read(list["life"], definition.life);
    Read(list["trail"], definition.trail);
    Read(list["area"], definition.area);
    Read(list["radius"], definition.radius);
    Read(list["angle"], definition.angle);
    Read(list["speed"], definition.speed);
    Read(list["gravity"], definition.gravity);
    Read(list["drag"], definition.drag);
    Read(list["sway"], definition.sway);
    Read(list["size"], definition.size);
    Read(list["growth"], definition.growth);
    Read(list["rotation"], definition.rotation);
    Read(list["spin"], definition.spin);
    Read(list["aligned"], definition.aligned);
    return &definition;
}

}  // namespace engine
