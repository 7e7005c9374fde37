/*
 * Reads, replaces and removes files, and on request wraps their contents in an enciphered format.
 * Saving pads the data to whole blocks, enciphers it in memory and puts an MD5 digest of the plain
 * data in front; loading reverses this and gives the data out only if the digest still fits.
 * Folders are made by the host, and the result is then checked here.
 */
#include "mirel/FileStore.h"

#include <md5.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "BuildSettings.h"
#include "base/Log.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "mirel/ReplaceFile.h"
#include "mirel/Strings.h"
#include "mirel/cipher/CipherBody.h"
#include "mirel/cipher/Des.h"

namespace {

// A unique_ptr does not call its deleter for null, so a failed fopen never reaches fclose.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, CloseFile> OpenForReading(const std::string& path) {
    return std::unique_ptr<std::FILE, CloseFile>(std::fopen(path.c_str(), "rb"));
}

std::optional<std::string> ReadWhole(const std::string& path) {
    const auto file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    // A read of 0 bytes can mean the end or an error, and only this test tells them apart; a
    // partly read file is not given out. An empty file yields an empty string, not nothing.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// Input and output are the same buffer, so its size must already be a whole number of blocks.
void RunInPlace(std::string& blocks, bool decrypt) {
    using build_settings::kLocalFileKey;
    Des().Des_Go(blocks.data(), blocks.data(), static_cast<long>(blocks.size()), kLocalFileKey, sizeof kLocalFileKey,
                 decrypt);
}

std::string Encipher(std::string_view data) {
    std::string blocks(data);
    // The padding is zero bytes: 13 bytes of data grow to 16. The true length is stored in the
    // CipherBody, so that Decipher can cut them off again.
    blocks.resize(des::WholeBlocks(data.size()));
    RunInPlace(blocks, false);

    const std::string digest = mrMD5(data.data(), data.size());
    std::string file;
    // The file begins with the digest's length, which is 32, then the digest, then the body.
    // Decipher depends on this order.
    AppendUint32(file, digest.size());
    file += digest;
    CipherBody{static_cast<std::uint32_t>(data.size()), blocks}.AppendTo(file);
    return file;
}

std::optional<std::string> Decipher(std::string_view file) {
    const auto digestLength = TakeUint32(file);
    // TakeUint32 has moved `file` past the length, so the digest now starts at offset 0. A length
    // beyond the remaining bytes means a damaged file.
    if (!digestLength || *digestLength > file.size()) return std::nullopt;
    const auto body = CipherBody::Read(file.substr(*digestLength));
    if (!body) return std::nullopt;

    std::string data(body->cipherText);
    RunInPlace(data, true);
    data.resize(body->plainLength);
    // The digest covers the plain data without padding, so this comparison has to come after the
    // resize.
    if (mrMD5(data.data(), data.size()) != file.substr(0, *digestLength)) return std::nullopt;
    return data;
}

}  // namespace

bool gSaveFile(const std::string& path, std::string_view data, bool encrypted) {
    const bool saved = encrypted ? mrReplaceFile(path, Encipher(data)) : mrReplaceFile(path, data);
    if (!saved) LogError("gSaveFile() failed:file_name=%s", path.c_str());
    return saved;
}

std::optional<std::string> gGetFile(const std::string& path, bool encrypted) {
    auto bytes = ReadWhole(path);
    if (bytes && encrypted) return Decipher(*bytes);
    return bytes;
}

bool gIsExistFile(const std::string& path) { return OpenForReading(path) != nullptr; }

bool gDeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool gIsExistsDir(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool gDeleteDir(const std::string& path) { return gIsExistsDir(path); }

bool gMakeDir(const std::string& path) {
    // The host's answer is not used; stat decides, and a plain file at the path gives false.
    mrCallJavaSimple("MKDir", MRJson::ArrayOf(path)->ToString());
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string mrMD5(const char* data, unsigned length) {
    MD5_CTX context;
    MD5Init(&context);
    // With length 0 the data is not touched, so it may then be null.
    if (length > 0) MD5Update(&context, reinterpret_cast<const std::uint8_t*>(data), length);
    std::uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    return mrGetLower(mrHexString(reinterpret_cast<const char*>(digest), sizeof digest));
}
