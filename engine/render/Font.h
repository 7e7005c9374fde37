#pragma once

#include <string>
#include <vector>

#include "render/Image.h"

struct _TTF_Font;

namespace engine {

enum class TextAlign { kLeft, kCentre, kRight };

/// Whether a byte of UTF-8 text belongs to the character before it.
constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// An installed typeface at one size. It measures in points and paints finer, so that text stays crisp when its
/// screen is scaled up.
class Font {
public:
    /// Pixels painted per point.
    static constexpr int kDensity = 2;

    /// The packaged font that stands for `name`. Null, with one log line, when it cannot be opened. Fonts live until
    /// `CloseAll`.
    static Font* Find(const std::string& name, float size);
    static void CloseAll();

    explicit Font(_TTF_Font* face) : face_(face) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// Breaks UTF-8 text at its line breaks, and between words wherever it is wider than a positive `width`.
    std::vector<std::string> Wrap(const std::string& text, float width) const;
    Size Measure(const std::vector<std::string>& lines) const;
    /// The lines in white on an image for `box` points, from its top; what does not fit is cut off.
    Image Paint(const std::vector<std::string>& lines, Size box, TextAlign align) const;

private:
    float WidthOf(const std::string& line) const;
    std::size_t FittingLength(const std::string& line, float width) const;

    _TTF_Font* face_;
};

}  // namespace engine
