#include "mirel/cipher/CDES.h"

#include <algorithm>
#include <cstring>

#include "mirel/cipher/DesCore.h"

namespace {

using des::Halves;
using des::kBlockBytes;

/// The standard block operation under one, two or three keys.
class BlockCipher {
public:
    BlockCipher(const des::Core& core, const char* key, unsigned keyCount) : core_(core), triple_(keyCount > 1) {
        // With two keys the third pass takes the first again.
        for (unsigned i = 0; i < 3; ++i) keys_[i] = core.SetSubKey(key + std::size_t{kBlockBytes} * (i % keyCount));
    }

    Halves Encrypt(Halves block) const { return triple_ ? E(D(E(block, 0), 1), 2) : E(block, 0); }
    Halves Decrypt(Halves block) const { return triple_ ? D(E(D(block, 2), 1), 0) : D(block, 0); }

private:
    Halves E(Halves block, int key) const { return core_.Forwards(block, keys_[key]).Swapped(); }
    Halves D(Halves block, int key) const { return core_.Backwards(block.Swapped(), keys_[key]); }

    const des::Core& core_;
    bool triple_;
    des::SubKeys keys_[3];
};

Halves operator^(Halves a, Halves b) { return {a.left ^ b.left, a.right ^ b.right}; }

}  // namespace

bool CDES::RunDes(bool decrypt, bool chained, const char* in, char* out, unsigned length, const char* key,
                  unsigned char keyLength) {
    if (!in || !out || !key || length == 0 || keyLength < kBlockBytes || length % kBlockBytes != 0) return false;

    const des::Core& core = des::Core::Get(des::BitOrder::kHighFirst);
    const BlockCipher cipher(core, key, keyLength / kBlockBytes);
    Halves chain{0, 0};  // permuted like the blocks, which makes no difference to an exclusive or
    for (unsigned offset = 0; offset < length; offset += kBlockBytes) {
        const Halves block = core.Enter(in + offset);
        const Halves result = decrypt ? cipher.Decrypt(block) ^ chain : cipher.Encrypt(block ^ chain);
        if (chained) chain = decrypt ? block : result;
        core.Leave(result, out + offset);
    }
    return true;
}

bool CDES::RunPad(int type, const char* in, unsigned length, char* out, unsigned& outLength) {
    const unsigned added = kBlockBytes - length % kBlockBytes;
    if (outLength < length || outLength - length < added) return false;

    outLength = length + added;
    std::memmove(out, in, length);
    if (type < kPadZeros || type > kPadWithCount) return false;
    std::fill_n(out + length, added, static_cast<char>(type == kPadWithCount ? added : 0));
    if (type == kPadOneBitThenZeros) out[length] = '\x80';
    return true;
}
