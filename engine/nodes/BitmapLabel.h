#pragma once

#include <string>
#include <vector>

#include "nodes/Node.h"

namespace engine {

/// One line of text in a bitmap font, which is a sheet whose frames are named "<sheet name>_<character>", such as
/// "score_7" in "score.plist". Glyphs stand side by side on their bottom edges; a character without one is skipped.
class BitmapLabel : public Node {
public:
    BitmapLabel();

    /// Null when the sheet cannot be loaded.
    static BitmapLabel* New(const std::string& text, const std::string& sheetFile);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);

    void draw() override;

private:
    std::string text_;
    std::string prefix_;
    std::vector<Retained<SpriteFrame>> glyphs_;
};

}  // namespace engine
