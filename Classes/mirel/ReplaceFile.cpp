/*
 * Replaces a file by way of a draft: write, sync, rename, then sync the folder. The draft must
 * reach the disk before the rename, or a crash could leave the new name on incomplete contents.
 */
#include "mirel/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mirel {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    // `write` may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // with what is left.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // `close` comes first in the condition so that it runs even after a failed write.
    return close(file) == 0 && written;
}

/// Makes the rename itself last. Should this fail, a power cut can at worst bring the old contents back.
void SyncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so that "/a" gives "/" and not an empty name.
    const std::string name = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int folder = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool mrReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    if (!WriteToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

}  // namespace mirel
