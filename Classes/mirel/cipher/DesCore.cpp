#include "mirel/cipher/DesCore.h"

#include <bit>
#include <span>

namespace des {
namespace {

// The tables of FIPS 46. A permutation lists, for each bit of its output, the input bit that it takes, from 1.
// clang-format off
constexpr std::uint8_t kInitialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6,
    64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr std::uint8_t kP[] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr std::uint8_t kPc1[] = {
    57, 49, 41, 33, 25, 17,  9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12,  4};
constexpr std::uint8_t kPc2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr int kShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

/// Permutes a word of `width` bits, whose bit 1 is the most significant.
std::uint64_t Transform(std::uint64_t bits, int width, std::span<const std::uint8_t> table) {
    std::uint64_t result = 0;
    for (const int position : table) result = result << 1 | (bits >> (width - position) & 1);
    return result;
}

/// Rotates one 28-bit half of the key.
std::uint64_t RotateL(std::uint64_t half, int shift) { return (half << shift | half >> (28 - shift)) & 0xFFFFFFF; }

SubKey Xor(SubKey a, SubKey b) { return {a.odd ^ b.odd, a.even ^ b.even}; }

unsigned InOrder(BitOrder order, unsigned value, int width) {
    if (order == BitOrder::kHighFirst) return value;
    unsigned mirrored = 0;
    for (int bit = 0; bit < width; ++bit) mirrored = mirrored << 1 | (value >> bit & 1);
    return mirrored;
}

/// Where byte `index` of a block lies in its word.
constexpr unsigned ShiftOf(unsigned index) { return 56 - 8 * index; }

}  // namespace

const Core& Core::Get(BitOrder order) {
    static const Core highFirst(BitOrder::kHighFirst);
    static const Core lowFirst(BitOrder::kLowFirst);
    return order == BitOrder::kHighFirst ? highFirst : lowFirst;
}

Core::Core(BitOrder order) : order_(order) {
    std::uint8_t inverse[64];
    for (int i = 0; i < 64; ++i) inverse[kInitialPermutation[i] - 1] = i + 1;

    for (unsigned index = 0; index < kBlockBytes; ++index) {
        for (std::uint64_t value = 0; value < 256; ++value) {
            char block[kBlockBytes] = {};
            block[index] = static_cast<char>(value);
            enter_[index][value] = Transform(ByteToBit(block), 64, kInitialPermutation);
            leave_[index][value] = BitToByte(Transform(value << ShiftOf(index), 64, inverse));
        }
    }
    for (int box = 0; box < 8; ++box) {
        for (unsigned input = 0; input < 64; ++input) boxes_[box][input] = Transform(S_func(box, input), 32, kP);
    }
}

std::uint64_t Core::ByteToBit(const char* block) const {
    std::uint64_t bits = 0;
    for (unsigned i = 0; i < kBlockBytes; ++i)
        bits = bits << 8 | InOrder(order_, static_cast<std::uint8_t>(block[i]), 8);
    return bits;
}

std::uint64_t Core::BitToByte(std::uint64_t bits) const {
    std::uint64_t bytes = 0;
    for (unsigned i = 0; i < kBlockBytes; ++i) bytes = bytes << 8 | InOrder(order_, bits >> ShiftOf(i) & 0xFF, 8);
    return bytes;
}

std::uint32_t Core::S_func(int box, unsigned input) const {
    const unsigned row = (input >> 4 & 2) | (input & 1);
    const unsigned column = input >> 1 & 15;
    return InOrder(order_, kSBoxes[box][row][column], 4) << (28 - 4 * box);
}

inline std::uint32_t Core::F_func(std::uint32_t half, SubKey key) const {
    // The expansion E gives each S-box six neighbouring bits, four further on than the box before. So one rotation
    // brings those of every other box to the low end of a byte.
    const auto [odd, even] = Xor({std::rotr(half, 3), std::rotl(half, 1)}, key);
    return boxes_[0][odd >> 24 & 63] ^ boxes_[1][even >> 24 & 63] ^ boxes_[2][odd >> 16 & 63] ^
           boxes_[3][even >> 16 & 63] ^ boxes_[4][odd >> 8 & 63] ^ boxes_[5][even >> 8 & 63] ^ boxes_[6][odd & 63] ^
           boxes_[7][even & 63];
}

SubKeys Core::SetSubKey(const char* key) const {
    const std::uint64_t chosen = Transform(ByteToBit(key), 64, kPc1);
    std::uint64_t upper = chosen >> 28;
    std::uint64_t lower = chosen & 0xFFFFFFF;

    SubKeys keys{};
    for (std::size_t round = 0; round < keys.size(); ++round) {
        upper = RotateL(upper, kShifts[round]);
        lower = RotateL(lower, kShifts[round]);
        const std::uint64_t bits = Transform(upper << 28 | lower, 56, kPc2);
        for (int box = 0; box < 8; ++box) {
            std::uint32_t& word = box % 2 == 0 ? keys[round].odd : keys[round].even;
            word = word << 8 | (bits >> (42 - 6 * box) & 63);
        }
    }
    return keys;
}

Halves Core::Enter(const char* block) const {
    std::uint64_t bits = 0;
    for (unsigned i = 0; i < kBlockBytes; ++i) bits |= enter_[i][static_cast<std::uint8_t>(block[i])];
    return {static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)};
}

void Core::Leave(Halves halves, char* block) const {
    const std::uint64_t bits = std::uint64_t{halves.left} << 32 | halves.right;
    std::uint64_t bytes = 0;
    for (unsigned i = 0; i < kBlockBytes; ++i) bytes |= leave_[i][bits >> ShiftOf(i) & 0xFF];
    for (unsigned i = 0; i < kBlockBytes; ++i) block[i] = static_cast<char>(bytes >> ShiftOf(i));
}

Halves Core::Forwards(Halves halves, const SubKeys& keys) const {
    for (const SubKey key : keys) halves = {halves.right, halves.left ^ F_func(halves.right, key)};
    return halves;
}

Halves Core::Backwards(Halves halves, const SubKeys& keys) const {
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        halves = {halves.right ^ F_func(halves.left, *key), halves.left};
    }
    return halves;
}

}  // namespace des
