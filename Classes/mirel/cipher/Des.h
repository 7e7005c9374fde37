#pragma once

#include "mirel/cipher/DesCore.h"

/// The cipher of the saved files. It is DES but for three points, which every existing save depends on: the bits of
/// each byte count from the least significant, so do those of each S-box value, and the halves are not swapped after
/// the last round.
class Des {
public:
    /// Processes `length` bytes, rounded up to whole blocks of 8, each block by itself; `out` may be `in`. A key longer
    /// than 8 bytes gives the two-key triple mode, and only its first 16 count. False for a null pointer or no data.
    bool Des_Go(char* out, const char* in, long length, const char* key, int keyLength, bool decrypt);

private:
    void SetKey(const char* key, int keyLength);
    des::Halves DES(des::Halves block, const des::SubKeys& keys, bool decrypt) const;

    const des::Core& core_ = des::Core::Get(des::BitOrder::kLowFirst);
    des::SubKeys first_{};
    des::SubKeys second_{};
    bool triple_ = false;
};
