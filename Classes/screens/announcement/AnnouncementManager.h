#pragma once

#include <string>

#include "Prelude.h"

/// Fetches the list of announcements, which are small web pages packed as zip files, and unpacks the new and changed
/// ones into the download folder. Each page that arrives is reported with `kEventAnnouncementReady`, then
/// `kEventAnnouncementDone`. The list and the pages are kept between runs.
///
/// An item of the list has a "url" and an "md5", the page's version, and may have a "begin" and an "end" in seconds
/// since the epoch.
class AnnouncementManager : public Object {
public:
    AnnouncementManager();
    ~AnnouncementManager() override;

    /// Loads the stored list and fetches the pages that it lacks. False when that list is damaged.
    bool Init();
    /// Asks the server for the list, unless the player is still a beginner.
    void RequestConfig();
    void NetCallback(AsyncHttpResponse* response);
    /// Counts the listed pages that are there and fetches the others. Only the first call does anything.
    void CheckAnnouncementFullDone();

    /// The paths of the listed pages that are there.
    MRJson* GetAllAnnouncementPath() const;
    /// How often a page was found or unpacked.
    int getDoneCount() const { return doneCount_; }

    static std::string GetConfigItemPath(const MRJson* item);
    /// The first five items that are valid now, without those whose files would lie outside our folders. Null for
    /// null.
    static MRJson* GetAviableConfig(const MRJson* items);
    /// Whether `oldList` lacks this version of the page.
    static bool IsNeedDownload(const std::string& url, const std::string& md5, const MRJson* oldList);

private:
    enum RequestTag { kListTag = 1, kArchiveTag };

    void RequestArchive(MRJson* item);
    void CountOrRequest(MRJson* item);
    void TakeList(const MRBuffer* body);
    void TakeArchive(const MRBuffer* body, MRJson* item);

    Retained<MRJson> list_;  ///< null until one has been loaded or fetched
    int doneCount_ = 0;
    bool pagesCounted_ = false;
};
