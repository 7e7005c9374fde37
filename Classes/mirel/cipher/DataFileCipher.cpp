#include "mirel/cipher/DataFileCipher.h"

#include "mirel/cipher/CDES.h"
#include "mirel/cipher/CipherBody.h"
#include "mirel/cipher/DesCore.h"

namespace {

bool RunInPlace(bool decrypt, std::string& blocks, std::string_view key) {
    std::string keyBlock(key);
    keyBlock.resize(des::kBlockBytes);
    return CDES::RunDes(decrypt, true, blocks.data(), blocks.data(), blocks.size(), keyBlock.data(), des::kBlockBytes);
}

}  // namespace

std::string EncipherDataFile(std::string_view text, std::string_view key) {
    std::string blocks(text);
    blocks.resize(des::WholeBlocks(text.size()));
    RunInPlace(false, blocks, key);

    std::string file;
    CipherBody{static_cast<std::uint32_t>(text.size()), blocks}.AppendTo(file);
    return file;
}

std::optional<std::string> DecipherDataFile(std::string_view file, std::string_view key) {
    const auto body = CipherBody::Read(file);
    if (!body) return std::nullopt;

    std::string text(body->cipherText);
    if (!RunInPlace(true, text, key)) return std::nullopt;
    text.resize(body->plainLength);
    return text;
}
