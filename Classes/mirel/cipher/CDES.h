#pragma once

/// DES exactly as FIPS 46 has it: the cipher of the game-data files.
class CDES {
public:
    enum Padding { kPadZeros, kPadOneBitThenZeros, kPadWithCount };

    /// Uses one, two or three keys of 8 bytes, as many as `keyLength` holds. Chaining starts from a block of zeros;
    /// `out` may be `in`. False unless there are a key and a whole number of blocks.
    static bool RunDes(bool decrypt, bool chained, const char* in, char* out, unsigned length, const char* key,
                       unsigned char keyLength);

    /// Copies `in` and adds 1 to 8 bytes of a `Padding`, up to whole blocks. `outLength` is the room in `out` on the
    /// way in, and the padded length on the way out.
    static bool RunPad(int type, const char* in, unsigned length, char* out, unsigned& outLength);
};
