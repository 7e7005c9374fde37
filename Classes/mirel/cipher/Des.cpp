#include "mirel/cipher/Des.h"

#include <algorithm>

bool Des::Des_Go(char* out, const char* in, long length, const char* key, int keyLength, bool decrypt) {
    if (!out || !in || !key || length <= 0) return false;
    SetKey(key, keyLength);

    for (long offset = 0; offset < length; offset += des::kBlockBytes) {
        // Between the three passes the permutation and its inverse would cancel out.
        des::Halves block = DES(core_.Enter(in + offset), first_, decrypt);
        if (triple_) block = DES(DES(block, second_, !decrypt), first_, decrypt);
        core_.Leave(block, out + offset);
    }
    return true;
}

void Des::SetKey(const char* key, int keyLength) {
    char bytes[16] = {};
    std::copy_n(key, std::clamp(keyLength, 0, 16), bytes);
    first_ = core_.SetSubKey(bytes);
    triple_ = keyLength > 8;
    if (triple_) second_ = core_.SetSubKey(bytes + 8);
}

des::Halves Des::DES(des::Halves block, const des::SubKeys& keys, bool decrypt) const {
    return decrypt ? core_.Backwards(block, keys) : core_.Forwards(block, keys);
}
