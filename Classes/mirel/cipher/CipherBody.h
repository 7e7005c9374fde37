// The framing that the two enciphered file formats share. Integers are 32-bit, little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline void AppendUint32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

/// Takes one off the front of `bytes`; nothing when they are too few.
inline std::optional<std::uint32_t> TakeUint32(std::string_view& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    bytes.remove_prefix(4);
    return value;
}

/// What both formats end with: the plain length, the enciphered length, and that many bytes.
struct CipherBody {
    std::uint32_t plainLength;
    std::string_view cipherText;

    void AppendTo(std::string& bytes) const {
        AppendUint32(bytes, plainLength);
        AppendUint32(bytes, cipherText.size());
        bytes += cipherText;
    }

    /// Nothing when the lengths disagree with each other or with the bytes that are really there.
    static std::optional<CipherBody> Read(std::string_view bytes) {
        const auto plain = TakeUint32(bytes);
        const auto padded = TakeUint32(bytes);
        if (!plain || !padded || *plain > *padded || *padded > bytes.size() || *padded % 8 != 0) return std::nullopt;
        return CipherBody{*plain, bytes.substr(0, *padded)};
    }
};
