/*
 * Checks the DES routines against known answers, running each case forwards and backwards in one
 * buffer. Block handling and padding are tested apart from each other through CDES. The cipher
 * used for saves is pinned to fixed bytes, since a change there would make existing saves
 * unreadable.
 */
#include <gtest/gtest.h>

#include "mirel/cipher/CDES.h"
#include "mirel/cipher/Des.h"

namespace {

// Takes two digits for each byte, so "3132" becomes "12"; the input needs an even number of
// digits.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

TEST(Cipher, StandardDesMatchesThePublishedVectors) {
    const struct {
        std::string key;
        // True means cipher block chaining, starting from zeros. A vector with another start is
        // used by XORing that start into its first block: 4e xor 12 gives the 5c that opens the
        // second case.
        bool chained;
        std::string plain;
        std::string cipher;
    } cases[] = {
        // FIPS 81, tables B1 and C1; the latter's initialisation vector is folded into the first block.
        {"0123456789abcdef", false, "4e6f77206973207468652074696d6520666f7220616c6c20",
         "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
        {"0123456789abcdef", true, "5c5b2158f9d8ed9b68652074696d6520666f7220616c6c20",
         "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"},
        // NIST SP 800-67, appendix B.
        {"0123456789abcdef23456789abcdef01456789abcdef0123", false, "54686520717566636b2062726f776e20666f78206a756d70",
         "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900"},
        // Two keys, as `openssl enc -des-ede-ecb` has it.
        {"0123456789abcdef23456789abcdef01", false, "4e6f772069732074", "b7835779ee26acb7"},
    };
    for (const auto& c : cases) {
        const std::string key = FromHex(c.key);
        std::string data = FromHex(c.plain);
        ASSERT_TRUE(CDES::RunDes(false, c.chained, data.data(), data.data(), data.size(), key.data(), key.size()));
        EXPECT_EQ(data, FromHex(c.cipher));
        ASSERT_TRUE(CDES::RunDes(true, c.chained, data.data(), data.data(), data.size(), key.data(), key.size()));
        EXPECT_EQ(data, FromHex(c.plain));
    }

    char block[16] = {};
    // Nine bytes are not whole blocks of eight, and a seven-byte key is too short; both are
    // refused.
    EXPECT_FALSE(CDES::RunDes(false, false, block, block, 9, "12345678", 8));
    EXPECT_FALSE(CDES::RunDes(false, false, block, block, 8, "1234567", 7));
}

TEST(Cipher, PaddingAlwaysAddsSomething) {
    std::string out(16, '?');
    // Eight bytes already fill a block, so padding adds another whole block and needs room for 16.
    unsigned room = 15;
    EXPECT_FALSE(CDES::RunPad(CDES::kPadWithCount, "12345678", 8, out.data(), room));
    room = 16;
    EXPECT_TRUE(CDES::RunPad(CDES::kPadWithCount, "12345678", 8, out.data(), room));
    EXPECT_EQ(out, "12345678" + std::string(8, 8));
    EXPECT_TRUE(CDES::RunPad(CDES::kPadOneBitThenZeros, "123456", 6, out.data(), room));
    // On return, room holds the padded length: six bytes, 0x80 and one zero make 8.
    EXPECT_EQ(out.substr(0, room), FromHex("3132333435368000"));
}

TEST(Cipher, TheSaveCipherStaysCompatibleWithExistingSaves) {
    constexpr char kKey[] = "game://haul.shoal";
    std::string data = "Haul 42!Haul 42!";
    // The two equal blocks encipher alike, so blocks are not chained. The size passed here is 18,
    // counting the terminator, yet 16 deciphers the result below: the key's bytes after the
    // sixteenth have no effect.
    ASSERT_TRUE(Des().Des_Go(data.data(), data.data(), 16, kKey, sizeof kKey, false));
    EXPECT_EQ(data, FromHex("f0fa24b9a21cf9e7f0fa24b9a21cf9e7"));
    ASSERT_TRUE(Des().Des_Go(data.data(), data.data(), 16, kKey, 16, true));
    EXPECT_EQ(data, "Haul 42!Haul 42!");
    EXPECT_FALSE(Des().Des_Go(data.data(), data.data(), 0, kKey, 16, true));
}
