/*
 * Turns font names into open SDL_ttf faces and uses them to wrap, measure and paint text. `Find`
 * maps a name to a fontconfig pattern, the pattern to a file, and opens that file at a pixel size;
 * the last two results are cached. Callers work in points while SDL_ttf works in pixels, so sizes
 * are multiplied by `kDensity` on the way in and divided by it on the way out.
 */
#include "render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "base/Log.h"
#include "render/Surface.h"

namespace engine {
namespace {

/// The names that the game uses, and the packaged fonts that stand for them, as fontconfig patterns.
constexpr std::pair<std::string_view, const char*> kFontTable[] = {
    {"Marker Felt", "Comic Neue:bold"},
    {"ArialRoundedMTBold", "Quicksand:bold"},
    {"Futura-CondensedExtraBold", "Roboto Condensed:bold"},
    {"Verdana", "DejaVu Sans"},
};
constexpr char kOtherFonts[] = "Liberation Sans";

std::map<std::string, std::string> filesByPattern;
// Keyed by pattern and pixel size, so names with the same pattern share a font. A map does not
// move its elements, which keeps the pointers from `Find` valid until `CloseAll`.
std::map<std::pair<std::string, int>, Font> openFonts;

const char* PatternFor(const std::string& name) {
    for (const auto& [known, pattern] : kFontTable) {
        if (known == name) return pattern;
    }
    return kOtherFonts;
}

std::string MatchFile(const char* patternText) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result{};
    std::string path;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // `file` points into `match`, so the text is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

void PaintLine(TTF_Font* face, const std::string& line, TextAlign align, int top, Image& image) {
    const Surface glyphs(line.empty() ? nullptr : TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (!glyphs) return;

    // Negative when the line is wider than the image, which then crops it. With 120 pixels of text
    // centred in 100, `left` is -10 and columns 10 to 109 are painted.
    const int slack = image.getWidth() - glyphs->w;
    const int left = align == TextAlign::kLeft ? 0 : align == TextAlign::kCentre ? slack / 2 : slack;
    for (int y = 0; y < std::min(glyphs->h, image.getHeight() - top); ++y) {
        const auto* row = static_cast<const Uint32*>(glyphs->pixels) + y * (glyphs->pitch / sizeof(Uint32));
        for (int x = std::max(0, -left); x < std::min(glyphs->w, image.getWidth() - left); ++x) {
            Color& pixel = image.At(left + x, top + y);
            // Neighbouring lines may overlap, so the stronger cover is kept. Writing it to all
            // four channels gives white with premultiplied alpha.
            const auto cover = std::max(pixel.a, static_cast<std::uint8_t>(row[x] >> 24));
            pixel = {cover, cover, cover, cover};
        }
    }
}

}  // namespace

Font* Font::Find(const std::string& name, float size) {
    constexpr float kLargest = 512;
    const char* pattern = PatternFor(name);
    const std::pair<std::string, int> key{pattern, std::lround(std::clamp(size, 1.f, kLargest) * kDensity)};
    if (const auto found = openFonts.find(key); found != openFonts.end()) return &found->second;

    const auto [file, isNew] = filesByPattern.try_emplace(pattern);
    if (isNew) file->second = MatchFile(pattern);
    TTF_Font* face = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file->second.c_str(), key.second) : nullptr;
    // A failure is not cached, so the next call tries to open the file again.
    if (!face) {
        ReportMissing("font", name);
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return &openFonts.try_emplace(key, face).first->second;
}

void Font::CloseAll() {
    // The faces must be closed while SDL_ttf is still running.
    openFonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

Font::~Font() { TTF_CloseFont(face_); }

float Font::WidthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(face_, line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kDensity;
}

/// In bytes: up to the last blank that fits, or else as many whole characters as fit, and at least one.
std::size_t Font::FittingLength(const std::string& line, float width) const {
    int characters = 0;
    TTF_MeasureUTF8(face_, line.c_str(), static_cast<int>(width * kDensity), nullptr, &characters);
    std::size_t end = 0;
    // The library counts characters, but the result is in bytes. Taking at least one character
    // makes sure that `Wrap` moves forward in a very narrow box.
    for (int taken = 0; taken < std::max(1, characters) && end < line.size(); ++taken) {
        do ++end;
        while (end < line.size() && ContinuesCharacter(line[end]));
    }
    if (end == line.size()) return end;
    // The search includes the character just after the fitting part. If 8 characters of "hello
    // world" fit, the cut falls at 5; a blank at the very start is ignored, as cutting there would
    // give an empty line.
    const std::size_t blank = line.rfind(' ', end);
    return blank != std::string::npos && blank > 0 ? blank : end;
}

std::vector<std::string> Font::Wrap(const std::string& text, float width) const {
    std::vector<std::string> lines;
    // Running up to and including the end gives empty text one empty line, and "a\n" a second,
    // empty one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        std::string rest = text.substr(start, end - start);
        do {
            const std::size_t length = width > 0 ? FittingLength(rest, width) : rest.size();
            lines.push_back(rest.substr(0, length));
            // Drops the blanks at the break, so the next line starts with a word and trailing
            // blanks add no line.
            rest.erase(0, rest.find_first_not_of(' ', length));
        } while (!rest.empty());
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

Size Font::Measure(const std::vector<std::string>& lines) const {
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, WidthOf(line));
    // The last line needs only its own height: with height 20 and skip 24, three lines take 20 + 2
    // * 24 = 68 pixels.
    const int height = TTF_FontHeight(face_) + TTF_FontLineSkip(face_) * (static_cast<int>(lines.size()) - 1);
    return {std::ceil(width), std::ceil(static_cast<float>(height) / kDensity)};
}

Image Font::Paint(const std::vector<std::string>& lines, Size box, TextAlign align) const {
    Image image(static_cast<int>(box.width * kDensity), static_cast<int>(box.height * kDensity));
    int top = 0;
    for (const std::string& line : lines) {
        PaintLine(face_, line, align, top, image);
        // An empty line paints nothing but still takes up its row.
        top += TTF_FontLineSkip(face_);
    }
    return image;
}

}  // namespace engine
