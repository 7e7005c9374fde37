/*
 * Finds a font size at which the wrapped text fits its box, sizes the node to match and gives a
 * new texture the function that paints the lines. New and setText both go through Typeset, and
 * draw only places the resulting texture.
 */
#include "nodes/Label.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {
namespace {

/// In points; with the font's density it keeps a label's texture within what every device takes.
constexpr float kLargestSide = 2048;
// Shrinking stops at the first size that is not above this: from 12 it can go down to 9.
constexpr float kSmallestShrunkSize = 9;

}  // namespace

Label::Label(std::string font, float fontSize, Size box, TextAlign align)
    : font_(std::move(font)), fontSize_(fontSize), box_(box), align_(align) {
    setAnchor({0.5f, 0.5f});
}

Label* Label::New(const std::string& text, const std::string& font, float fontSize, Size box, TextAlign align) {
    auto* label = Create<Label>(font, fontSize, box, align);
    return label->Typeset(text) ? label : nullptr;
}

void Label::setText(const std::string& text) {
    if (text != text_) Typeset(text);
}

bool Label::Typeset(const std::string& text) {
    text_ = text;
    texture_ = nullptr;

    // One point too large, because the loop steps down before each try; a font size of 20 is first
    // tried as 20.
    float size = fontSize_ + 1;
    std::vector<std::string> lines;
    Size needed;
    // A single line keeps its size however tall it is, and a box height of 0 turns shrinking off.
    do {
        const Font* font = Font::Find(font_, --size);
        if (!font) return false;
        lines = font->Wrap(text, box_.width);
        needed = font->Measure(lines);
    } while (lines.size() > 1 && box_.height > 0 && needed.height > box_.height && size > kSmallestShrunkSize);
    setContentSize({box_.width > 0 ? box_.width : needed.width, box_.height > 0 ? box_.height : needed.height});

    const Size painted{std::min(std::ceil(getWidth()), kLargestSide), std::min(needed.height, kLargestSide)};
    if (!text.empty() && painted.width > 0) {
        // The function holds copies of all it needs and looks the font up again by name, so it
        // depends on neither this label nor the pointer found above.
        texture_ = CreateRetained<Texture>("", painted * Font::kDensity, [=, name = font_, align = align_] {
            const Font* font = Font::Find(name, size);
            return font ? font->Paint(lines, painted, align) : Image{};
        });
    }
    return true;
}

void Label::draw() {
    if (!texture_ || getOpacity() == 0) return;
    const Size painted = texture_->getSize() * (1.f / Font::kDensity);
    // Text hangs from the top of its box; a line that is taller than the box sticks out evenly.
    const float slack = getHeight() - painted.height;
    // In a box 40 high, text 30 high starts at 10, and text 50 high starts at -5, reaching 5 past
    // both edges.
    Renderer::Get().DrawRect(texture_, {{}, texture_->getSize()}, {{0, slack > 0 ? slack : slack / 2}, painted},
                             Premultiply(getColor(), getOpacity()));
}

}  // namespace engine
