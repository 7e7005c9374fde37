/*
 * Turns a line of text into one sprite frame per character and draws the frames from left to
 * right. Lookup and measuring happen in setText, so draw only moves a pen along the retained
 * glyphs.
 */
#include "nodes/BitmapLabel.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/SpriteFrame.h"

namespace engine {

BitmapLabel::BitmapLabel() { setAnchor({0.5f, 0.5f}); }

BitmapLabel* BitmapLabel::New(const std::string& text, const std::string& sheetFile) {
    if (!FrameCache::Get().AddSheet(sheetFile)) return nullptr;
    auto* label = Create<BitmapLabel>();
    // From "fonts/score.plist" this takes "score.plist", and the prefix becomes "score_". Without
    // a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string fileName = sheetFile.substr(sheetFile.rfind('/') + 1);
    label->prefix_ = fileName.substr(0, fileName.rfind('.')) + '_';
    label->setText(text);
    return label;
}

void BitmapLabel::setText(const std::string& text) {
    text_ = text;
    glyphs_.clear();
    Size size;
    for (const char character : text) {
        SpriteFrame* glyph = FrameCache::Get().Find(prefix_ + character);
        if (!glyph) continue;
        glyphs_.emplace_back(glyph);
        // Widths add up and the tallest glyph sets the height: 10 by 20 and 12 by 18 give 22 by
        // 20.
        size = {size.width + glyph->getSize().width, std::max(size.height, glyph->getSize().height)};
    }
    setContentSize(size);
}

void BitmapLabel::draw() {
    Point pen;
    for (const auto& glyph : glyphs_) {
        Renderer::Get().DrawRect(glyph->getTexture(), glyph->getRect(), {pen, glyph->getSize()},
                                 Premultiply(getColor(), getOpacity()));
        pen.x += glyph->getSize().width;
    }
}

}  // namespace engine
