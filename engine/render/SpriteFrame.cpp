/*
 * Keeps named rectangles of textures, read from sheets that list them beside the name of a
 * picture. `AddSheet` loads the property list, then the texture, and checks all frames before it
 * stores one, so a damaged sheet leaves both tables as they were. `sheets_` remembers the frame
 * names that came with a sheet, which is how `RemoveSheet` knows what to erase from `frames_`; the
 * two have to change together.
 */
#include "render/SpriteFrame.h"

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/PropertyList.h"
#include "render/Texture.h"

namespace engine {
namespace {

/// Nothing when a frame is empty or does not lie inside the texture.
std::optional<std::vector<Retained<SpriteFrame>>> ReadFrames(const PropertyList& frames, Texture* texture) {
    const Rect whole{{}, texture->getSize()};
    std::vector<Retained<SpriteFrame>> result;
    for (const auto& [name, value] : frames.getMembers()) {
        const auto numbers = value.getItems();
        if (numbers.size() != 4) return std::nullopt;
        const Rect rect{numbers[0].getNumber(), numbers[1].getNumber(), numbers[2].getNumber(), numbers[3].getNumber()};
        // With both sides positive, testing two opposite corners is enough to place the rectangle
        // inside the texture.
        if (rect.size.width <= 0 || rect.size.height <= 0) return std::nullopt;
        if (!whole.Contains(rect.origin) || !whole.Contains({rect.getMaxX(), rect.getMaxY()})) return std::nullopt;
        result.push_back(CreateRetained<SpriteFrame>(texture, rect, name));
    }
    return result;
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

// An unnamed frame goes by the name of its texture; with no texture either, the name is empty.
const std::string& SpriteFrame::getName() const { return name_.empty() && texture_ ? texture_->getName() : name_; }

FrameCache& FrameCache::Get() {
    static auto* cache = new FrameCache;
    return *cache;
}

bool FrameCache::AddSheet(const std::string& file) {
    const std::string name = files::ShortName(file);
    // A sheet that is already there counts as success and is not read again.
    if (sheets_.contains(name)) return true;

    const auto sheet = PropertyList::Load(name);
    const std::string picture = sheet["texture"].getText();
    if (picture.empty() || !sheet["frames"]) {
        ReportMissing("sheet", name);
        return false;
    }
    // The picture is looked up beside its sheet: "ui/a.plist" with "b.png" gives "ui/b.png".
    // Without a slash, `npos + 1` wraps to 0 and the folder part is empty.
    Texture* texture = TextureCache::Get().Load(name.substr(0, name.rfind('/') + 1) + picture);
    if (!texture) return false;

    const auto frames = ReadFrames(sheet["frames"], texture);
    if (!frames) {
        ReportMissing("sheet", name);
        return false;
    }
    auto& frameNames = sheets_[name];
    for (const auto& frame : *frames) {
        frames_[frame->getName()] = frame;
        frameNames.push_back(frame->getName());
    }
    return true;
}

void FrameCache::RemoveSheet(const std::string& file) {
    // Extracting takes the entry out but keeps its names for the loop; an unknown sheet gives an
    // empty handle and changes nothing.
    const auto sheet = sheets_.extract(files::ShortName(file));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) frames_.erase(name);
}

SpriteFrame* FrameCache::Find(const std::string& name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    NoteMissing(name);
    return nullptr;
}

void FrameCache::Clear() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
