/*
 * Exercises saves, folders, enciphered tables and unzipping on real files in the stage's home
 * folder. Wrapped system calls let a test make one chosen I/O call fail, or look at the disk
 * before a call goes ahead. Other tests cut or alter valid files and expect the readers to refuse
 * them. The counter and the hook belong to the thread, so a test that sets them must also reset
 * them.
 */
#include <minizip/zip.h>

#include <filesystem>
#include <set>

#include "BuildSettings.h"
#include "mirel/FileStore.h"
#include "mirel/GameDataFile.h"
#include "mirel/MRJson.h"
#include "mirel/Unzip.h"
#include "mirel/cipher/DataFileCipher.h"
#include "support/EngineTest.h"

namespace {

/// The I/O call that comes after this many more fails; none does while it is negative.
thread_local int callsBeforeFailure = -1;
/// Runs before each I/O call, which is where a crash could strike.
thread_local std::function<void()> beforeEachCall;

// Counts down and fails once. With 2, two calls pass and the third fails; the decrement then
// leaves -1, which disarms the counter, so cleanup after the failure meets working calls.
bool Fails() {
    if (beforeEachCall) beforeEachCall();
    if (callsBeforeFailure < 0 || callsBeforeFailure-- > 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

// The linker sends this program's calls of these functions here.
extern "C" {
// The linker's wrap option binds the __real_ names to the genuine functions.
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) { return Fails() ? -1 : __real_open(path, flags, mode); }
// Writes at most 40 bytes at a time, so a caller that ignores short writes would leave a truncated
// file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    constexpr size_t kShortWrite = 40;
    return Fails() ? -1 : __real_write(file, bytes, std::min(count, kShortWrite));
}
int __wrap_fsync(int file) { return Fails() ? -1 : __real_fsync(file); }
// The file is really closed before a failure is reported, so an injected failure leaks no
// descriptor. The hook therefore runs after the close here, not before it.
int __wrap_close(int file) { return __real_close(file) != 0 || Fails() ? -1 : 0; }
int __wrap_rename(const char* from, const char* to) { return Fails() ? -1 : __real_rename(from, to); }
}

class Files : public EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return stage.getHome() + "/" + name; }

    // An empty folder name lists the home folder itself.
    std::set<std::string> Listing(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder)))
            names.insert(entry.path().filename());
        return names;
    }

    std::string WriteZip(const std::vector<std::pair<std::string, std::string>>& entries) {
        zipFile archive = zipOpen(PathOf("a.zip").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
            zipWriteInFileInZip(archive, bytes.data(), bytes.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return PathOf("a.zip");
    }

    LogCapture log;
};

TEST_F(Files, ASaveHasItsLayoutAndComesBack) {
    // Covers no data, an exact multiple of the eight-byte cipher block, and one byte more.
    for (const std::size_t length : {0, 16, 17}) {
        const std::string data(length, '\0');
        ASSERT_TRUE(gSaveFile(PathOf("save"), data));
        EXPECT_EQ(gGetFile(PathOf("save")), data);
    }
    ASSERT_TRUE(gSaveFile(PathOf("save"), "abc"));
    const std::string file = *gGetFile(PathOf("save"), false);
    // The header holds the digest's length (0x20 = 32), the MD5 of "abc" in hex, the plain length
    // 3 and the enciphered length 8, with the numbers as four little-endian bytes. That is 4 + 32
    // + 4 + 4 = 44 bytes, and one cipher block brings the file to 52. The explicit 44 is needed
    // because the literal contains zero bytes.
    EXPECT_EQ(file.substr(0, 44), std::string("\x20\0\0\0"
                                              "900150983cd24fb0d6963f7d28e17f72"
                                              "\3\0\0\0\x08\0\0\0",
                                              44));
    EXPECT_EQ(file.size(), 52U);
}

TEST_F(Files, ASaveThatIsCutOrChangedAnywhereIsRefused) {
    ASSERT_TRUE(gSaveFile(PathOf("save"), "seventeen letters"));
    const std::string whole = *gGetFile(PathOf("save"), false);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(gGetFile(WriteFile("cut", whole.substr(0, i)))) << i;
        std::string changed = whole;
        // The XOR flips two bits, so the byte differs from the original whatever it was.
        changed[i] ^= '\xa0';
        EXPECT_FALSE(gGetFile(WriteFile("changed", changed))) << i;
    }
}

TEST_F(Files, WhicheverCallFailsTheOldOrTheNewSaveIsThere) {
    const std::string path = PathOf("save");
    const std::string newer(100, 'n');
    int refused = 0;
    // Each round makes a later call fail. A failure that strikes returns the counter to -1 and the
    // loop goes on; once the save needs no more calls than are allowed to pass, the counter stays
    // at 0 and the loop ends.
    for (int failing = 0; callsBeforeFailure < 0; ++failing) {
        ASSERT_TRUE(gSaveFile(path, "older"));
        int callsWithoutASave = 0;
        beforeEachCall = [&] { callsWithoutASave += !gGetFile(path); };
        callsBeforeFailure = failing;
        const bool saved = gSaveFile(path, newer);
        // The hook refers to a local of this round, so it must not outlive it.
        beforeEachCall = nullptr;

        refused += !saved;
        ASSERT_EQ(callsWithoutASave, 0);
        ASSERT_EQ(gGetFile(path), saved ? newer : "older") << failing;
        // No draft may remain beside the save, even after a failure.
        ASSERT_EQ(Listing(""), std::set<std::string>{"save"});
    }
    // The last round leaves 0, which would make this thread's next wrapped call fail.
    callsBeforeFailure = -1;
    // The 100 bytes are padded to 104, and the 44-byte header makes 148: writes of 40, 40, 40 and
    // 28.
    EXPECT_EQ(refused, 8);  // open, four writes, sync, close and rename
}

TEST_F(Files, MakingAFolderTellsWhetherItExists) {
    EXPECT_TRUE(gMakeDir(PathOf("made")));
    EXPECT_FALSE(gMakeDir(WriteFile("file", "x")));
    stage.host.answers["MKDir"] = "";
    EXPECT_FALSE(gMakeDir(PathOf("ignored")));
}

TEST_F(Files, ATableIsReadFromItsEncipheredTwinAndNeverBeyondItsEnd) {
    const std::string file = EncipherDataFile(R"({"fish":[1,2,3]} )", build_settings::kDataFileKey);
    // The table is asked for as table.json but found as table.jscry; the bytes appended after its
    // end must not disturb it.
    WriteFile("table.jscry", file + "ignored");
    EXPECT_EQ(gGetJSFile(PathOf("table.json"))->ToString(), R"({"fish":[1,2,3]})");
    EXPECT_EQ(gGetJSFile(PathOf("absent.js")), nullptr);

    for (std::size_t size = 0; size < file.size(); ++size) EXPECT_EQ(gGetJSFileWithDes(file.data(), size), nullptr);
    // These are the last bytes of the first two four-byte words. Setting one to 0xff makes the
    // length stored there claim far more than the file holds.
    for (const int lengthByte : {3, 7}) {
        std::string boastful = file;
        boastful[lengthByte] = '\xff';
        EXPECT_EQ(gGetJSFileWithDes(boastful.data(), boastful.size()), nullptr);
    }
}

TEST_F(Files, UnzipIsFlatAndStaysInItsFolder) {
    const std::string big(100'000, 'b');
    // Folders in entry names are dropped, so "../c.png" lands as c.png inside the target. Entries
    // that end in a slash, "." or "..", and the empty one, leave no file, yet the whole still
    // counts as a success.
    const std::string zip = WriteZip(
        {{"a/", ""}, {"a/b.png", big}, {"x/..", "bad"}, {".", "bad"}, {"y/", "bad"}, {"../c.png", "c"}, {"empty", ""}});
    EXPECT_TRUE(gUnzip(zip, PathOf("out")));
    EXPECT_EQ(Listing("out"), (std::set<std::string>{"b.png", "c.png"}));
    EXPECT_EQ(gGetFile(PathOf("out/b.png"), false), big);
    EXPECT_FALSE(gUnzip(WriteFile("no.zip", "text"), PathOf("out")));
}

TEST_F(Files, UnzipDoesNotBelieveADeclaredSize) {
    std::string bytes = *gGetFile(WriteZip({{"liar", "tiny"}}), false);
    // The uncompressed size ends at offset 25 of the local header and at offset 27 of the central
    // directory's record. Both are changed so that they agree on almost 4 GB for four bytes of
    // data.
    bytes[bytes.find("PK\3\4") + 25] = bytes[bytes.find("PK\1\2") + 27] = '\xf0';  // the size's top byte
    EXPECT_FALSE(gUnzip(WriteFile("a.zip", bytes), PathOf("out")));
    EXPECT_THAT(log.lines, testing::Contains("gUnzip():parser error"));
    EXPECT_THAT(Listing("out"), testing::IsEmpty());
}
