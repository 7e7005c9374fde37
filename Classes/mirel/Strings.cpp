/*
 * Splits, joins, strips, pads, converts and dumps byte strings. Where a limit is taken, 0 means
 * none, by way of `Budget`; where a set of characters is taken, an empty one means blanks, by way
 * of `OrBlanks`. Larger functions rest on smaller ones, as `mrToDouble` does on `mrLeftStrip` and
 * the hex dump on `mrHexString`. `mrReplace`, `mrToUpper` and `mrToLower` change the given string
 * in place; the others leave their arguments alone.
 */
#include "mirel/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mirel {
namespace {

constexpr auto kNowhere = std::string::npos;

unsigned Budget(unsigned limit) { return limit == 0 ? UINT_MAX : limit; }

// The result may be a view of `chars`, so it must not outlive that argument.
std::string_view OrBlanks(const std::string& chars) { return chars.empty() ? std::string_view(" \r\t\n") : chars; }

std::vector<std::string> SplitAtBlanks(const std::string& text, unsigned budget) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (pieces.size() < budget) {
        const std::size_t blank = text.find_first_of(" \t\n", start);
        if (blank == kNowhere) break;
        // A run of blanks yields no empty pieces and uses up none of the budget. The rest after
        // the last cut is added in any case, so "a b " gives "a", "b" and "".
        if (blank > start) pieces.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

void MoveLetters(std::string& text, char fromA, char toA) {
    for (char& c : text) {
        // Only the 26 ASCII letters move. The bytes of multibyte UTF-8 characters lie outside both
        // ranges and stay intact.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
}

std::string Filling(const std::string& text, std::size_t width, char fill) {
    // The `min` keeps the unsigned subtraction from wrapping: a text of 5 in a width of 3 gets no
    // filling.
    std::string filling(width - std::min(width, text.size()), fill);
    return filling;
}

}  // namespace

std::string mrFormat(const char* format, ...) {
    constexpr std::size_t kUsualLength = 128;
    char buffer[kUsualLength];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (length < 0) return format;
    // Up to 127 characters fit beside the terminator. Anything longer is formatted again, into a
    // string of the length just measured.
    if (length < static_cast<int>(sizeof buffer)) return {buffer, buffer + length};

    std::string text(length, '\0');
    // The first pass used up the argument list, so it has to be started anew.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

// `maxSplits` counts cuts, not pieces: "a,b,c,d" with 2 gives "a", "b" and "c,d". Unlike the split
// at blanks, neighbouring separators give an empty piece, and an empty text gives one empty piece.
std::vector<std::string> mrSplit(const std::string& text, const std::string& separator, unsigned maxSplits) {
    if (separator.empty()) return SplitAtBlanks(text, Budget(maxSplits));

    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = 0; pieces.size() < Budget(maxSplits) && (end = text.find(separator, start)) != kNowhere;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The arguments must be C strings followed by a null `const char*`, which is what ends the loop.
std::string mrJoin(const char* separator, ...) {
    std::vector<std::string> pieces;
    va_list arguments;
    va_start(arguments, separator);
    while (const char* piece = va_arg(arguments, const char*)) pieces.emplace_back(piece);
    va_end(arguments);
    return mrJoin(separator, pieces);
}

std::string mrJoin(const char* separator, const std::vector<std::string>& pieces, unsigned begin, unsigned end) {
    std::string text;
    // An `end` of 0 or beyond the vector stops at its last piece. From 0 to 2, "a", "b" and "c"
    // with "-" give "a-b".
    for (std::size_t i = begin; i < std::min<std::size_t>(Budget(end), pieces.size()); ++i) {
        if (i != 0 && separator) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string mrStrip(const std::string& text, const std::string& chars) {
    return mrLeftStrip(mrRightStrip(text, chars), chars);
}

std::string mrLeftStrip(const std::string& text, const std::string& chars) {
    // When nothing is left to keep, the search gives `npos`, for which `substr` would throw; the
    // `min` turns it into the text's length and so into an empty result.
    return text.substr(std::min(text.find_first_not_of(OrBlanks(chars)), text.size()));
}

std::string mrRightStrip(const std::string& text, const std::string& chars) {
    const std::size_t last = text.find_last_not_of(OrBlanks(chars));
    return last == kNowhere ? "" : text.substr(0, last + 1);
}

void mrReplace(std::string& text, char from, char to, unsigned count) {
    mrReplace(text, std::string(1, from), std::string(1, to), count);
}

void mrReplace(std::string& text, const std::string& from, const std::string& to, unsigned count) {
    // An empty `from` would match at every place.
    if (from.empty()) return;
    std::size_t place = 0;
    for (unsigned left = Budget(count); left > 0 && (place = text.find(from, place)) != kNowhere; --left) {
        text.replace(place, from.size(), to);
        // Steps over the replacement so that it is not searched again: "a" to "aa" turns "aba"
        // into "aabaa" and ends.
        place += to.size();
    }
}

void mrToUpper(std::string& text) { MoveLetters(text, 'a', 'A'); }
void mrToLower(std::string& text) { MoveLetters(text, 'A', 'a'); }

std::string mrGetUpper(const std::string& text) {
    std::string upper = text;
    mrToUpper(upper);
    return upper;
}

std::string mrGetLower(const std::string& text) {
    std::string lower = text;
    mrToLower(lower);
    return lower;
}

// The filling goes in front: "7" in a width of 3 with '0' gives "007". `mrRightJust` puts it
// behind.
std::string mrLeftJust(const std::string& text, unsigned width, char fill) { return Filling(text, width, fill) + text; }

std::string mrRightJust(const std::string& text, unsigned width, char fill) {
    return text + Filling(text, width, fill);
}

int mrGetUTF8StringLength(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts each character
    // once, by its first byte.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

int mrToInt(const std::string& text) {
    // `strtoll` reads up to the first non-digit and gives 0 without digits. The clamp turns
    // "3000000000" into `INT_MAX` instead of letting the cast wrap it.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

double mrToDouble(const std::string& text) {
    // `from_chars` accepts neither leading blanks nor a plus sign, so both go first. It ignores
    // the locale, and `number` stays 0 when it fails.
    const std::string digits = mrLeftStrip(mrLeftStrip(text), "+");
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string mrUrlEncode(const std::string& text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works byte by byte: a space becomes %20, and a multibyte character one escape for each of
    // its bytes.
    for (const char c : text) encoded += kUnreserved.find(c) != kNowhere ? std::string(1, c) : "%" + mrHexString(&c, 1);
    return encoded;
}

std::string mrRepr(const char* data, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        text += mrFormat(byte >= 31 && byte <= 126 ? "%c" : "\\x%02x", byte);
    }
    return text;
}

std::string mrHexString(const char* data, int length) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // A `char` may be negative, and shifting it then drags the sign along; the mask with 15 keeps
    // just the four bits wanted.
    for (int i = 0; i < length; ++i) text += {kDigits[data[i] >> 4 & 15], kDigits[data[i] & 15]};
    return text;
}

std::string mrDebugHexString(const std::string& title, const char* data, int length) {
    constexpr int kLine = 16;
    constexpr int kBlock = 32;
    std::string dump = "{" + title + "} in hex printing:\n";
    // Every 32 bytes form a numbered block of two lines. With 40 bytes, block 0 is full and block
    // 1 has one line of 8, closed by `last`.
    for (int i = 0; i < length; ++i) {
        const bool last = i + 1 == length;
        if (i % kBlock == 0) dump += mrFormat("begin[%04d] last ------------------------------\n", i / kBlock);
        dump += mrHexString(data + i, 1) + " ";
        if (last || (i + 1) % kLine == 0) dump += "\n";
        if (last || (i + 1) % kBlock == 0) {
            dump += mrFormat("end [%04d] last -------------------------------\n", i / kBlock);
        }
    }
    return dump;
}

std::string mrDebugHexString(const char* data, int length) { return mrDebugHexString("your data", data, length); }

std::string mrDebugHexString(const unsigned char* data, int length) {
    return mrDebugHexString(reinterpret_cast<const char*>(data), length);
}

}  // namespace mirel
