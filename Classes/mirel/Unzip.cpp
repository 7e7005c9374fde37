#include "mirel/Unzip.h"

#include <minizip/unzip.h>

#include <memory>
#include <optional>

#include "base/Log.h"
#include "mirel/FileStore.h"

namespace {

bool ParserError() {
    engine::LogError("gUnzip():parser error");
    return false;
}

/// Reads and closes the open entry. The result grows by what really arrives, whatever size the archive declares.
std::optional<std::string> ReadEntry(unzFile archive) {
    std::string bytes;
    char chunk[16384];
    int count = 0;
    while ((count = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    if (count < 0 || !checksumHolds) return std::nullopt;
    return bytes;
}

bool ExtractEntry(unzFile archive, const std::string& folder) {
    constexpr int kLongestName = 256;
    unz_file_info info{};
    char path[kLongestName + 1] = {};
    if (unzGetCurrentFileInfo(archive, &info, path, kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return ParserError();
    }
    std::string name = path;
    name.erase(0, name.rfind('/') + 1);
    if (name.empty() || name == "." || name == "..") return true;

    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    const auto bytes = ReadEntry(archive);
    if (!bytes || bytes->size() != info.uncompressed_size) return ParserError();
    return bytes->empty() || gSaveFile(folder + "/" + name, *bytes, false);
}

}  // namespace

bool gUnzip(const std::string& zipPath, const std::string& folder) {
    if (!gIsExistFile(zipPath)) {
        engine::LogError("gUnzip():%s is not exist", zipPath.c_str());
        return false;
    }
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(zipPath.c_str()), unzClose);
    if (!gIsExistsDir(folder)) gMakeDir(folder);

    int step = unzGoToFirstFile(archive.get());
    while (step == UNZ_OK && ExtractEntry(archive.get(), folder)) step = unzGoToNextFile(archive.get());
    return step == UNZ_END_OF_LIST_OF_FILE;
}
