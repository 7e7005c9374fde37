/*
 * Draws each character by cutting a cell out of a grid picture, found from the character's
 * distance to the first one.
 */
#include "nodes/DigitLabel.h"

#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {

DigitLabel* DigitLabel::New(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                            char first) {
    Texture* texture = TextureCache::Get().Load(file);
    // Both cell sides must be positive, because draw divides the picture's size by them.
    if (!texture || cellWidth <= 0 || cellHeight <= 0) return nullptr;

    auto* label = Create<DigitLabel>();
    label->texture_ = texture;
    label->cell_ = {cellWidth, cellHeight};
    label->first_ = first;
    label->setAnchor({0.5f, 0.5f});
    label->setText(text);
    return label;
}

void DigitLabel::setText(const std::string& text) {
    text_ = text;
    setContentSize({cell_.width * static_cast<float>(text.size()), cell_.height});
}

void DigitLabel::draw() {
    const int columns = static_cast<int>(texture_->getSize().width / cell_.width);
    // A cut-off bottom row counts but a cut-off column does not: a picture of 100 by 50 with cells
    // of 32 by 32 has 3 columns and 2 rows.
    const int rows = static_cast<int>(std::ceil(texture_->getSize().height / cell_.height));
    const Color color = Premultiply(getColor(), getOpacity());
    Rect place{{}, cell_};
    for (const char character : text_) {
        const int index = character - first_;
        if (index >= 0 && index < columns * rows) {
            // With '0' first and 4 columns, '6' has index 6 and so lies in row 1, column 2.
            const int row = index / columns;
            const Point corner{cell_.width * (index % columns), cell_.height * row};
            Renderer::Get().DrawRect(texture_, {corner, cell_}, place, color);
        }
        place.origin.x += cell_.width;
    }
}

}  // namespace engine
