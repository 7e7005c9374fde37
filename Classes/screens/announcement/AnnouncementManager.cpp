/*
 * Keeps a local copy of announcement pages in step with a list from the server. At the start the
 * stored list is read, and each page is either counted or requested. A fetched list comes back
 * through NetCallback, is filtered, compared with the stored file and then replaces it, while new
 * or changed pages are requested. Archives return through the same callback, told apart by their
 * tag, and are unpacked, counted and announced. A page counts as present when its index.html
 * exists, so a failed unpacking must not leave that file behind.
 */
#include "screens/announcement/AnnouncementManager.h"

#include <utility>

#include "BuildSettings.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "mirel/FileStore.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "mirel/Unzip.h"
#include "mirel/http/AsyncHttpClient.h"

namespace {

constexpr int kMostItems = 5;
constexpr int kLastBeginnerLevel = 4;
constexpr char kListQuery[] =
    "/announcements/?product=com.wrenhollow.reefrangerandroid&locale=zh-hans&sys_name=iPhone%20OS&sys_ver=5.1"
    "&device_type=x86_64";

std::string ListPath() { return gStatic->getDownloadPath() + "Announcement.config"; }

/// The valid items; null when the file is damaged.
MRJson* ReadStoredList() {
    // Damage shows up as null from Decode, which GetAviableConfig passes on. An intact list with
    // nothing valid gives an empty array instead.
    const auto text = gGetFile(ListPath());
    return text ? AnnouncementManager::GetAviableConfig(MRJson::Decode(*text)) : nullptr;
}

bool HasText(const MRJson* item, const std::string& key) {
    const MRJson* member = item->isObject() ? item->Get(key) : nullptr;
    return member && member->isString();
}

bool NamesPage(const MRJson* item) { return HasText(item, "url") && HasText(item, "md5"); }

std::string FileName(const MRJson* item) {
    const std::string url = item->GetString("url");
    // The part after the last slash: "a/b/news.zip" gives "news.zip". Without a slash rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole text. A trailing slash gives an
    // empty name.
    return url.substr(url.rfind('/') + 1);
}

std::string PageFolder(const MRJson* item) {
    // The version is part of the folder name, as in "news.zip_ab12", so a changed page never finds
    // the index.html of its older version.
    return gStatic->getDownloadPath() + FileName(item) + "_" + item->GetString("md5");
}

/// The file name and the version come from the server and become parts of local paths.
bool StaysInFolders(const MRJson* item) {
    const std::string name = FileName(item);
    // The name can't hold a slash, as FileName cuts at the last one, so only the empty and dot
    // names need refusing. The md5 is used as it comes and is checked for slashes.
    return !name.empty() && name != "." && name != ".." && item->GetString("md5").find('/') == std::string::npos;
}

bool IsCurrent(const MRJson* item) {
    const long long now = NowMs() / 1000;
    const MRJson* begin = item->Get("begin");
    const MRJson* end = item->Get("end");
    // Both ends are inclusive, and a missing one leaves that side open.
    return (!begin || begin->GetInt64() <= now) && (!end || end->GetInt64() >= now);
}

/// True when the item's page is there afterwards, and whole.
bool Unpack(const MRBuffer& archive, const MRJson* item) {
    const std::string zipPath = gStatic->getTempPath() + FileName(item);
    if (!gSaveFile(zipPath, archive.getText(), false)) return false;
    const bool whole = gUnzip(zipPath, PageFolder(item));
    // The archive is only a stepping stone and goes whether or not it could be unpacked.
    gDeleteFile(zipPath);

    const std::string page = AnnouncementManager::GetConfigItemPath(item);
    // An archive that unpacks well but brings no index.html still counts as a failure.
    if (!gIsExistFile(page)) return false;
    if (!whole) gDeleteFile(page);  // or the next start would take it for a finished one
    return whole;
}

}  // namespace

AnnouncementManager::AnnouncementManager() = default;
AnnouncementManager::~AnnouncementManager() = default;

bool AnnouncementManager::Init() {
    if (gIsExistFile(ListPath())) {
        // With no stored file list_ stays null, and that is a success: a first run has nothing to
        // load.
        list_ = ReadStoredList();
        if (!list_) {
            LogError("AnnouncementManager::Init():parser config error");
            return false;
        }
    }
    CheckAnnouncementFullDone();
    return true;
}

void AnnouncementManager::CheckAnnouncementFullDone() {
    // The flag is set even when there is no list yet, so that first call uses up the only pass.
    // TakeList does its own counting for a list that arrives later.
    if (std::exchange(pagesCounted_, true) || !list_) return;
    for (MRJson* item : list_->Elements()) CountOrRequest(item);
}

std::string AnnouncementManager::GetConfigItemPath(const MRJson* item) { return PageFolder(item) + "/index.html"; }

MRJson* AnnouncementManager::GetAviableConfig(const MRJson* items) {
    if (!items) return nullptr;
    MRJson* valid = MRJson::NewArray();
    for (MRJson* item : items->Elements()) {
        // Only accepted items count towards the limit. If the first two of seven have expired, the
        // other five all get in.
        if (valid->Size() == kMostItems) break;
        // NamesPage must come first, since StaysInFolders reads both members as strings.
        if (!NamesPage(item) || !StaysInFolders(item)) {
            LogWarning("AnnouncementManager::GetAviableConfig():skipped %s", item->ToString().c_str());
        } else if (IsCurrent(item)) {
            valid->Append(item);
        }
    }
    return valid;
}

bool AnnouncementManager::IsNeedDownload(const std::string& url, const std::string& md5, const MRJson* oldList) {
    if (!oldList) return true;
    for (const MRJson* item : oldList->Elements()) {
        // The first item with this url decides, and a different md5 means that the page has
        // changed.
        if (NamesPage(item) && item->GetString("url") == url) return item->GetString("md5") != md5;
    }
    return true;
}

MRJson* AnnouncementManager::GetAllAnnouncementPath() const {
    MRJson* paths = MRJson::NewArray();
    if (!list_) return paths;
    for (const MRJson* item : list_->Elements()) {
        const std::string page = GetConfigItemPath(item);
        // A listed page may still be on its way or have failed to arrive, so the result can be
        // shorter than the list.
        if (gIsExistFile(page)) {
            paths->Append(MRJson::NewString(page));
        } else {
            LogInfo("AnnouncementManager::GetAllAnnouncementPath():no exist path=%s", page.c_str());
        }
    }
    return paths;
}

void AnnouncementManager::RequestConfig() {
    if (Player().getLevel() <= kLastBeginnerLevel) return;
    const std::string version = gGetSystemInfo("version_name");
    LogDebug("AnnouncementManager::RequestConfig(): %s", version.c_str());

    auto request = AsyncHttpClient::CreateRequest(std::string(build_settings::kAnnouncementServer) + kListQuery,
                                                  nullptr, this, &AnnouncementManager::NetCallback, kListTag);
    request->SetHeader("HTTP_USER_AGENT", "Reef Ranger " + version + " (android)");
    gStatic->getDefaultClient()->Request(std::move(request));
}

void AnnouncementManager::RequestArchive(MRJson* item) {
    // The item travels with the request as user data. TakeArchive needs it to know the folder and
    // to name the page in its event.
    gStatic->getDefaultClient()->Request(item->GetString("url"), nullptr, this, &AnnouncementManager::NetCallback,
                                         kArchiveTag, item);
}

void AnnouncementManager::CountOrRequest(MRJson* item) {
    if (gIsExistFile(GetConfigItemPath(item))) {
        ++doneCount_;
    } else {
        RequestArchive(item);
    }
}

void AnnouncementManager::NetCallback(AsyncHttpResponse* response) {
    if (!response) {
        LogError("AnnouncementManager::NetCallback():response is null");
        return;
    }
    LogDebug("request_id=%d", response->getTag());
    // Tells whether the request itself completed; the HTTP code is only looked at after that.
    if (response->getStatus() != kMRHttpOk) return;

    if (!response->isSuccess()) {
        LogError("AnnouncementManager::NetCallback(): error code is %d", response->getHttpCode());
    } else if (response->getTag() == kListTag) {
        TakeList(response->getBody());
    } else if (response->getTag() == kArchiveTag) {
        TakeArchive(response->getBody(), response->getUserData());
    }
}

void AnnouncementManager::TakeList(const MRBuffer* body) {
    // A reply that can't be decoded ends here, before the stored list or list_ has been touched.
    MRJson* newList = GetAviableConfig(MRJson::Decode(body));
    if (!newList) {
        LogError("AnnouncementManager::NetCallback():json is null");
        return;
    }
    const MRJson* oldList = nullptr;
    if (gIsExistFile(ListPath())) {
        oldList = ReadStoredList();
        if (!oldList) {
            LogError("AnnouncementManager::NetCallback():old_config is null");
            return;
        }
        // The loop below looks after these pages, so a later CheckAnnouncementFullDone must not go
        // through them again.
        pagesCounted_ = true;
    }

    for (MRJson* item : newList->Elements()) {
        const std::string url = item->GetString("url");
        if (IsNeedDownload(url, item->GetString("md5"), oldList)) {
            if (oldList) LogDebug("*********************request_url=%s", url.c_str());
            RequestArchive(item);
        } else {
            // An unchanged version may still lack its page, for example after a failed download,
            // so it is counted only if the file exists and requested otherwise.
            CountOrRequest(item);
        }
    }
    list_ = newList;
    // Saved only after the comparison, which needs the previous list from the same file.
    gSaveFile(ListPath(), newList->ToString());
}

void AnnouncementManager::TakeArchive(const MRBuffer* body, MRJson* item) {
    if (!body || body->getSize() == 0) {
        LogError("AnnouncementManager::NetCallback(): response body is null");
    } else if (!item) {
        LogError("AnnouncementManager::NetCallback(): param is null");
    } else if (!Unpack(*body, item)) {
        LogError("AnnouncementManager::NetCallback(): cannot unpack %s", FileName(item).c_str());
    } else {
        // Reached only when the page is whole. Both events are posted for each archive, not once
        // for the set, and only the first carries the item.
        ++doneCount_;
        Events().Post(kEventAnnouncementReady, 0, item);
        Events().Post(kEventAnnouncementDone);
    }
}
