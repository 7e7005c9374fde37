#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top-left corner.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const Rect& rect, std::string name = {});

    static SpriteFrame* New(Texture* texture, const Rect& rect) { return Create<SpriteFrame>(texture, rect); }

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getSize() const { return rect_.size; }
    /// Its name in its sheet, or else its texture's.
    const std::string& getName() const;

private:
    Retained<Texture> texture_;
    Rect rect_;
    std::string name_;
};

/// The frames of the loaded sheets, by name. A sheet is a property list with `texture`, the name of a picture in the
/// same folder, and `frames`, which maps each name to [x, y, width, height].
class FrameCache {
public:
    static FrameCache& Get();

    /// False, with one log line, when the sheet or its picture is missing or damaged. Adding one twice is harmless.
    bool AddSheet(const std::string& file);
    void RemoveSheet(const std::string& file);

    /// Null when no loaded sheet has the frame; the name is then noted as missing, without a log line.
    SpriteFrame* Find(const std::string& name) const;

    void Clear();

private:
    std::unordered_map<std::string, Retained<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace engine
