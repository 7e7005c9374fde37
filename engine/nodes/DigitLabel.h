#pragma once

#include <string>

#include "nodes/Node.h"

namespace engine {

/// Text drawn from a picture of equal cells, which run in code order from a first character. A character without a
/// cell leaves a gap.
class DigitLabel : public Node {
public:
    /// Null when the picture cannot be loaded.
    static DigitLabel* New(const std::string& text, const std::string& file, int cellWidth, int cellHeight,
                           char first = '0');

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);

    void draw() override;

private:
    std::string text_;
    Retained<Texture> texture_;
    Size cell_;
    char first_ = '0';
};

}  // namespace engine
