// The catch diary and its file.

#include <algorithm>
#include <unordered_set>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/DiaryFormat.h"
#include "core/HSStatic.h"
#include "core/SavedFile.h"

namespace {

constexpr SavedFile kFile{"diary.dat"};

constexpr std::int64_t kDayMs = 86'400'000;
/// A longer gap, in days, is a wrong clock or a wrong file rather than an absence, and gets no empty pages.
constexpr std::int64_t kLongestAbsence = 3660;

/// The count of one multiplier in a day's entry for a fish, which may be absent or of the old form.
double CountOf(const MRJson* entry, const diary::Counter& counter) {
    if (!entry) return 0;
    // The old form is a bare number of catches at multiplier 1. An entry of 5 thus gives 5 for the
    // counter whose scoreTimes is 1 and 0 for the others.
    if (entry->isNumber()) return counter.scoreTimes == 1 ? entry->GetInt32() : 0;
    const MRJson* count = entry->Get(counter.key);
    return count ? count->GetInt32() : 0;
}

/// A new entry of the present form.
MRJson* SumOfEntries(const MRJson* one, const MRJson* other) {
    // Each counter is written, with 0 where neither entry has it. Either entry may be null or of
    // the old form, so a sum with null also serves to convert an old entry.
    MRJson* sum = MRJson::NewObject();
    for (const diary::Counter& counter : diary::kCounters) {
        sum->SetNumber(counter.key, CountOf(one, counter) + CountOf(other, counter));
    }
    return sum;
}

/// The position of the first key from `start` on that is later than `date`, or the end.
int FindLaterDay(const MRJson& keys, const _WHTime& date, int start) {
    while (start < keys.Size() && gCompareDay(date, gStringToTime(keys.Get(start)->GetString())) >= 0) ++start;
    // A key of the same day is passed over as well. As long as the keys run from early to late,
    // inserting at this position keeps them so.
    return start;
}

}  // namespace

void HSStatic::LoadDiary() {
    const std::int64_t now = NowMs();
    const bool loaded = kFile.Exists() && ReadDiary();
    if (!loaded) {
        diary_.json = MRJson::NewObject();
        // The two arrays run in parallel: the key at a position names the day whose record stands
        // at the same position in datas. Both belong to the object that SaveDiary writes, so
        // changes to them reach the file without copying.
        diary_.datas = diary_.json->Set("diary_datas", MRJson::NewArray());
        diary_.keys = diary_.json->Set("diary_keys", MRJson::NewArray());
    }
    const MRJson* lastLogin = SavedMember(*diary_.json, "last_login", kMRJsonNumber);
    // Without a saved time the last login is taken to be now, so no gap is filled.
    diary_.lastLogin = lastLogin ? lastLogin->GetInt64() : now;

    // This has to come before GetDiray, because it adds the page for today that GetDiray then
    // finds.
    SetNoLoginDiray(diary_.lastLogin, now);
    diary_.todayTime = gGetWHTime(now);
    diary_.today = GetDiray(diary_.todayTime);
    if (!loaded) SaveData();
}

bool HSStatic::ReadDiary() {
    MRJson* json = kFile.Read("HSStatic::LoadDiary():data is null", "HSStatic::LoadDiary():diary_data is null");
    if (!json) return false;

    MRJson* datas = SavedMember(*json, "diary_datas", kMRJsonArray);
    MRJson* keys = SavedMember(*json, "diary_keys", kMRJsonArray);
    if (!datas || !keys) {
        LogError("HSStatic::LoadDiary():%s is null", datas ? "diary_keys" : "diary_datas");
        kFile.SetAside();
        // The damaged file has been moved away by now, so the new diary that LoadDiary starts and
        // saves does not overwrite it.
        return false;
    }
    while (datas->Size() < keys->Size()) datas->Append(MRJson::NewObject());
    // The loop above has given an empty record to each key that lacked one. The members change
    // only here, after all checks, so a failed read leaves them as they were.
    diary_.json = json;
    diary_.datas = datas;
    diary_.keys = keys;
    return true;
}

void HSStatic::SaveDiary() {
    if (!diary_.json) return;
    // If the clock has been set back, the later time stays.
    diary_.lastLogin = std::max(diary_.lastLogin, NowMs());
    diary_.json->SetNumber("last_login", static_cast<double>(diary_.lastLogin));
    kFile.Write(*diary_.json);
}

MRJson* HSStatic::GetDiray(const _WHTime& date) const {
    const std::string key = gTimeToString(date);
    for (int position = 0; position < diary_.keys->Size(); ++position) {
        if (diary_.keys->Get(position)->GetString() != key) continue;
        if (position < diary_.datas->Size()) return diary_.datas->Get(position);
        LogError("HSStatic::GetDiray():index is out of range");
        break;
    }
    return nullptr;
}

void HSStatic::SetNoLoginDiray(std::int64_t lastLoginMs, std::int64_t nowMs) {
    // Days are counted whole from the epoch. Times of 200,000,000 and 400,000,000 ms fall on days
    // 2 and 4, so days 2, 3 and 4 get a page where they have none. Taking the smaller and the
    // larger value lets this work when the clock has gone back.
    std::int64_t first = std::min(lastLoginMs, nowMs) / kDayMs;
    std::int64_t last = std::max(lastLoginMs, nowMs) / kDayMs;
    // Only today gets a page then; a gap of exactly 3660 days is still filled.
    if (last - first > kLongestAbsence) first = last = nowMs / kDayMs;

    const std::vector<std::string> keys = diary_.keys->ConvertToStringVector();
    // The loop visits each day once, so the set need not learn of the days inserted meanwhile.
    const std::unordered_set<std::string> recorded(keys.begin(), keys.end());
    int position = 0;
    for (std::int64_t day = first; day <= last; ++day) {
        const _WHTime date = gGetWHTime(day * kDayMs);
        if (recorded.contains(gTimeToString(date))) continue;
        // The days ascend, so the search goes on behind the last insertion instead of starting
        // over for each day.
        position = FindLaterDay(*diary_.keys, date, position);
        InsertDiaryDay(position++, date, MRJson::NewObject());
    }
}

void HSStatic::InsertDiaryDay(int position, const _WHTime& date, MRJson* record) {
    // Key and record must go in at the same position, or later days would show each other's
    // catches.
    diary_.keys->Insert(position, MRJson::NewString(gTimeToString(date)));
    diary_.datas->Insert(position, record);
}

void HSStatic::SetDiaryData(MRJson* record) {
    if (!record) return LogError("HSStatic::SetDiaryData():json is null");

    const _WHTime date = gGetWHTime(NowMs());
    // The cached page is good only for the day it was fetched for. After midnight the page is
    // looked up by date.
    MRJson* day = gIsTheSameDay(date, diary_.todayTime) ? diary_.today.get() : GetDiray(date);
    if (!day) {
        InsertDiaryDay(FindLaterDay(*diary_.keys, date, 0), date, record);
        diary_.today = record;
        diary_.todayTime = date;
    } else if (MRJson* opened = record->Get(diary::kBoxOpened)) {
        // This entry is replaced, not summed, and a record that has it adds no fish to an existing
        // day.
        day->Set(diary::kBoxOpened, opened);
    } else {
        // If the day holds an old entry of 3 and the record brings 2 at multiplier 1, the new
        // entry has 5 there.
        for (const auto& [fish, caught] : record->Members()) day->Set(fish, SumOfEntries(day->Get(fish), caught));
    }
}

void HSStatic::UpdateOldDiaryDate() {
    for (MRJson* day : diary_.datas->Elements()) {
        for (const auto& [key, entry] : day->Members()) {
            // The opened box is no count of catches and must keep its form. An old 0 may stay,
            // since CountOf reads it as 0 anyway.
            const bool old = key != diary::kBoxOpened && entry->isNumber() && entry->GetInt() != 0;
            if (old) day->Set(key, SumOfEntries(entry, nullptr));
        }
    }
}
