/*
 * Walks the chunks of a PNG and compares stored checksums with computed ones, without unpacking
 * picture data. The size comes from the header chunk and is handed out only when the walk reaches
 * the end chunk; a wrong checksum, a side outside 1 to 16384 or a file that stops short gives
 * nothing.
 */
#include "render/Png.h"

#include <zlib.h>

namespace engine {
namespace {

constexpr std::size_t kWord = 4;
constexpr std::uint32_t kLargestSide = 16384;

// The most significant byte comes first: 0, 0, 1, 2 gives 258. The cast keeps bytes above 127 from
// being extended as negative numbers.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(offset, kWord)) word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

}  // namespace

std::optional<Size> CheckPng(std::string_view file) {
    if (!file.starts_with(kPngSignature)) return std::nullopt;
    file.remove_prefix(kPngSignature.size());

    // A chunk is the length of its data, its type, the data, and the checksum of type and data.
    std::optional<Size> size;
    // A chunk takes at least twelve bytes, and testing for them first keeps the subtraction from
    // wrapping round. The length test then keeps the reads below inside the file.
    while (file.size() >= 3 * kWord && WordAt(file, 0) <= file.size() - 3 * kWord) {
        const std::string_view chunk = file.substr(kWord, kWord + WordAt(file, 0));
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        if (checksum != WordAt(file, kWord + chunk.size())) break;

        if (chunk.starts_with("IEND")) return size;
        if (chunk.starts_with("IHDR") && chunk.size() >= 3 * kWord) {
            const std::uint32_t width = WordAt(chunk, kWord);
            const std::uint32_t height = WordAt(chunk, 2 * kWord);
            if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) break;
            size = Size{width, height};
        }
        file.remove_prefix(chunk.size() + 2 * kWord);
    }
    return std::nullopt;
}

}  // namespace engine
