#pragma once

#include <string>

#include "nodes/Node.h"
#include "render/Font.h"

namespace engine {

/// UTF-8 text in a system font, white until it is given a colour. Without a box it is as large as its text. With one
/// it wraps inside the box, from the top, and has the box as its content size; a box height of 0 follows the text.
/// Text that is too tall for its box is set smaller rather than cut off.
class Label : public Node {
public:
    Label(std::string font, float fontSize, Size box, TextAlign align);

    /// Null when the font cannot be opened.
    static Label* New(const std::string& text, const std::string& font, float fontSize, Size box = {},
                      TextAlign align = TextAlign::kCentre);

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);

    void draw() override;

protected:
    bool Typeset(const std::string& text);

private:
    std::string text_;
    std::string font_;
    float fontSize_;
    Size box_;
    TextAlign align_;
    Retained<Texture> texture_;
};

}  // namespace engine
