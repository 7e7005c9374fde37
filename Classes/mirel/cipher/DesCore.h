// What the two ciphers share: the rounds and the key schedule of FIPS 46, on words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace des {

inline constexpr unsigned kBlockBytes = 8;

constexpr std::size_t WholeBlocks(std::size_t bytes) { return (bytes + kBlockBytes - 1) / kBlockBytes * kBlockBytes; }

/// Whether the bits of each byte, and of each S-box value, are numbered from the most or the least significant.
enum class BitOrder { kHighFirst, kLowFirst };

/// A block after the initial permutation.
struct Halves {
    std::uint32_t left;
    std::uint32_t right;

    Halves Swapped() const { return {right, left}; }
};

/// The 48 key bits of one round, laid out for `F_func`: those of S-boxes 1, 3, 5, 7 and of 2, 4, 6, 8, a byte each.
struct SubKey {
    std::uint32_t odd;
    std::uint32_t even;
};
using SubKeys = std::array<SubKey, 16>;

/// The steps of the cipher in one bit order. It holds nothing but constant tables.
class Core {
public:
    static const Core& Get(BitOrder order);

    /// From 8 key bytes.
    SubKeys SetSubKey(const char* key) const;

    /// Reads 8 bytes and applies the initial permutation.
    Halves Enter(const char* block) const;
    /// Applies the inverse permutation and writes 8 bytes.
    void Leave(Halves halves, char* block) const;

    /// The sixteen rounds, without the final swap.
    Halves Forwards(Halves halves, const SubKeys& keys) const;
    /// Undoes `Forwards`.
    Halves Backwards(Halves halves, const SubKeys& keys) const;

private:
    using ByteTable = std::array<std::array<std::uint64_t, 256>, kBlockBytes>;

    explicit Core(BitOrder order);

    std::uint64_t ByteToBit(const char* block) const;
    std::uint64_t BitToByte(std::uint64_t bits) const;
    std::uint32_t S_func(int box, unsigned input) const;
    std::uint32_t F_func(std::uint32_t half, SubKey key) const;

    BitOrder order_;
    ByteTable enter_{};  ///< what each byte adds to the permuted block
    ByteTable leave_{};
    std::array<std::array<std::uint32_t, 64>, 8> boxes_{};  ///< each S-box followed by the permutation P
};

}  // namespace des
