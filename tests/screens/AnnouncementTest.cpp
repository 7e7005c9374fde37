/*
 * Runs the announcement manager against a local server that hands out a list of pages and their
 * zip archives. Fetch publishes a list, asks the manager to read it and waits for the expected
 * number of answers. The tests then look at the requests the server saw, the pages on disk, the
 * events sent and the lines logged. Await keeps a running total over a whole test, so each Fetch
 * must state exactly how many archives it will cause to be requested.
 */
#include <minizip/zip.h>

#include "screens/announcement/AnnouncementManager.h"
#include "support/LoopbackServer.h"
#include "support/StateTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Compared as a whole, so a change in the order or the escaping of the parameters fails the tests
// that use it.
const std::string kListRequest =
    "GET /announcements/?product=com.wrenhollow.reefrangerandroid&locale=zh-hans&sys_name=iPhone%20OS&sys_ver=5.1"
    "&device_type=x86_64";

// Builds one entry of the list. The text in more goes in before the closing brace, so it has to
// begin with a comma.
std::string Item(const std::string& file, const std::string& md5 = "v1", const std::string& more = "") {
    return std::string(R"({"url":")") + build_settings::kAnnouncementServer + "/" + file + R"(","md5":")" + md5 + '"' +
           more + "}";
}

// The server is the first base, so it is constructed before the game state and destroyed after it.
class Announcements : protected WithServer<build_settings::kAnnouncementServer>, public StateTest {
protected:
    void SetUp() override {
        // Set before the game starts; this version turns up later in the User-Agent header.
        stage.host.answers["GetSystemInfo"] = "1.2";
        StateTest::SetUp();
        while (Player().getLevel() < 5) Player().SetExp(Player().getTotalExp());
        // Listening begins before the manager exists, so nothing it announces from Init onwards is
        // missed.
        events = EventLog::Listen({kEventAnnouncementReady, kEventAnnouncementDone});
        manager = CreateRetained<AnnouncementManager>();
        ASSERT_TRUE(manager->Init());
    }

    /// An uncompressed archive of a page and a picture.
    std::string Archive(const std::string& page) {
        const std::string path = HomePath("made.zip");
        // Creating starts the file afresh, so the same path serves for each archive; callers get
        // the bytes, not the file.
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : {std::pair{"index.html", page}, {"fish.png", "PICTURE"}}) {
            // Method 0 stores the bytes as they are. The test with a damaged archive relies on
            // this to find the word PICTURE in it.
            zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, bytes.data(), bytes.size());
            zipCloseFileInZip(zip);
        }
        // Closing writes the central directory, without which the file read next would not be a
        // complete archive.
        zipClose(zip, nullptr);
        return gGetFile(path, false).value_or("");
    }

    /// Waits until the manager has had this many more answers.
    void Await(int answers) {
        // The log is not cleared between calls, so the target accumulates: a list with two
        // archives makes 3, and a later list with one archive makes 5. Failed downloads count as
        // answers too.
        answered_ += answers;
        ASSERT_TRUE(server.DeliverUntil([this] {
            return std::ranges::count(log.lines, "request_id=1") + std::ranges::count(log.lines, "request_id=2") >=
                   answered_;
        }));
    }

    void Fetch(const std::string& items, int archives) {
        server.Set("/announcements/", {200, "[" + items + "]"});
        manager->RequestConfig();
        Await(1 + archives);
    }

    std::vector<std::string> Pages() const {
        std::vector<std::string> pages = manager->GetAllAnnouncementPath()->ConvertToStringVector();
        // A page that cannot be read becomes an empty string, so it shows up in the comparison
        // instead of vanishing.
        for (std::string& page : pages) page = gGetFile(page, false).value_or("");
        return pages;
    }

    LogCapture log;
    Retained<EventLog> events;
    // Members go in reverse order, so this reference is released before the event log and the log
    // capture.
    Retained<AnnouncementManager> manager;

private:
    int answered_ = 0;
};

TEST_F(Announcements, OnlyNewChangedAndMissingPagesAreDownloaded) {
    server.Set("/a.zip", {200, Archive("first")});
    server.Set("/b.zip", {200, Archive("second")});
    Fetch(Item("a.zip") + "," + Item("b.zip"), 2);
    EXPECT_THAT(server.TakeRequests(), UnorderedElementsAre(kListRequest, "GET /a.zip", "GET /b.zip"));
    EXPECT_THAT(Pages(), ElementsAre("first", "second"));
    EXPECT_EQ(manager->getDoneCount(), 2);
    EXPECT_TRUE(std::filesystem::is_empty(gStatic->getTempPath()));

    events->heard.clear();
    server.Set("/b.zip", {200, Archive("changed")});
    // Only the md5 of b.zip differs from the stored list, so only that archive is requested again.
    Fetch(Item("a.zip") + "," + Item("b.zip", "v2"), 1);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kListRequest, "GET /b.zip"));
    EXPECT_THAT(Pages(), ElementsAre("first", "changed"));
    // One changed page gives each event once, Ready before Done.
    EXPECT_THAT(events->heard,
                ElementsAre(std::pair{kEventAnnouncementReady, 0}, std::pair{kEventAnnouncementDone, 0}));

    // The folder's name joins the file and its md5. With its page gone, a new manager leaves the
    // item out and downloads it again from Init, without asking for the list.
    ASSERT_TRUE(gDeleteFile(gStatic->getDownloadPath() + "a.zip_v1/index.html"));
    manager = CreateRetained<AnnouncementManager>();
    ASSERT_TRUE(manager->Init());
    EXPECT_THAT(Pages(), ElementsAre("changed"));
    Await(1);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("GET /a.zip"));
    EXPECT_EQ(manager->getDoneCount(), 2);
}

TEST_F(Announcements, TheFirstFiveCurrentItemsAreKept) {
    const long long now = NowMs() / 1000;
    const auto span = [now](int begin, int end) {
        return ",\"begin\":" + std::to_string(now + begin) + ",\"end\":" + std::to_string(now + end);
    };
    // One item starts a second from now, one ended a second ago, and the 7 and the empty object
    // are no items at all. The last begins and ends now and is kept, so both bounds belong to the
    // span.
    std::string items = Item("x", "early", span(1, 9)) + "," + Item("x", "late", span(-9, -1)) + ",7,{}," +
                        Item("x", "now", span(0, 0));
    // These have no dates and count as current. With the item before them that makes six, so the
    // one marked 6 is dropped.
    for (const char* md5 : {"2", "3", "4", "5", "6"}) items += "," + Item("x", md5);

    std::vector<std::string> kept;
    for (MRJson* item : AnnouncementManager::GetAviableConfig(MRJson::Decode("[" + items + "]"))->Elements()) {
        kept.push_back(item->GetString("md5"));
    }
    EXPECT_THAT(kept, ElementsAre("now", "2", "3", "4", "5"));
}

TEST_F(Announcements, ItemsThatLeadOutOfTheFoldersAreSkipped) {
    // The parent folder is reached for once through the md5 and once through the file name, and
    // the third name is empty. No archive is awaited, because none may be requested.
    Fetch(Item("a.zip", "/../../out") + "," + Item("..") + "," + Item(""), 0);
    EXPECT_THAT(server.TakeRequests(), ElementsAre(kListRequest));
    EXPECT_EQ(server.HeaderOf("HTTP_USER_AGENT"), "Reef Ranger 1.2 (android)");
    EXPECT_THAT(log.lines, Contains(HasSubstr("skipped")).Times(3));
    EXPECT_EQ(gGetFile(gStatic->getDownloadPath() + "Announcement.config"), "[]");
}

TEST_F(Announcements, APageThatDoesNotArriveWholeIsNotReady) {
    std::string damaged = Archive("page");
    // One changed byte leaves the archive's structure intact, but the picture no longer matches
    // its stored checksum.
    damaged[damaged.find("PICTURE")] = 'p';
    const LoopbackServer::Answer answers[] = {
        {200, "no archive"}, {200, damaged}, {200, ""}, {404, Archive("page")}, {server.kDropped, ""}};
    for (const auto& answer : answers) {
        server.Set("/a.zip", answer);
        Fetch(Item("a.zip"), 1);
    }
    server.Set("/a.zip", {200, Archive("page")});
    // This removes a folder only when it is empty, so it also shows that the failed downloads left
    // nothing behind. The next archive is whole but has no temporary folder to arrive in.
    std::filesystem::remove(gStatic->getTempPath());
    Fetch(Item("a.zip"), 1);

    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_THAT(events->heard, IsEmpty());
    EXPECT_EQ(manager->getDoneCount(), 0);
}

TEST_F(Announcements, ABadListChangesNothing) {
    server.Set("/a.zip", {200, Archive("page")});
    Fetch(Item("a.zip"), 1);
    // Inside the brackets that Fetch adds, this is still not valid JSON, so the page from the list
    // before must stay.
    Fetch("{garbage", 0);
    EXPECT_THAT(Pages(), ElementsAre("page"));

    // Now the stored list itself is unreadable. A valid empty list still leaves the page alone,
    // and a new manager reports failure from Init.
    ASSERT_TRUE(gSaveFile(gStatic->getDownloadPath() + "Announcement.config", "{garbage"));
    Fetch("", 0);
    EXPECT_THAT(Pages(), ElementsAre("page"));
    EXPECT_FALSE(CreateRetained<AnnouncementManager>()->Init());
}

TEST_F(Announcements, ABeginnerIsNotAsked) {
    Restart();
    while (Player().getLevel() < 4) Player().SetExp(Player().getTotalExp());
    // The level reached in SetUp is enough for a list request; at level 4 the call returns before
    // it logs anything.
    manager->RequestConfig();
    EXPECT_THAT(log.lines, testing::Not(Contains(HasSubstr("RequestConfig"))));
}

}  // namespace
