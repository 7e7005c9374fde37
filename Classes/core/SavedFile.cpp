/*
 * Keeps JSON objects as files in the writable folder and moves a damaged file aside instead of
 * losing it. Read gives null for such a file after SetAside has renamed it, so the caller can go
 * on with defaults and a later Write does not destroy the old contents. SavedMember checks single
 * members in the same spirit.
 */
#include "core/SavedFile.h"

#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "mirel/FileStore.h"
#include "mirel/Strings.h"
#include "platform/Files.h"

std::string SavedFile::getPath() const { return files::getWritablePath() + name_; }

// Not `gIsExistFile`: a file that cannot be opened must not pass for a missing one.
bool SavedFile::Exists() const { return gIsExistsDir(getPath()); }

bool SavedFile::Write(const MRJson& contents) const { return gSaveFile(getPath(), contents.ToString()); }

MRJson* SavedFile::Read(const char* unreadable, const char* notJson) const {
    const auto text = gGetFile(getPath());
    MRJson* contents = text ? MRJson::Decode(*text) : nullptr;
    if (contents && contents->isObject()) return contents;

    LogError("%s", text ? notJson : unreadable);
    SetAside();
    return nullptr;
}

void SavedFile::SetAside() const {
    const std::string path = getPath();
    std::string aside = path + ".damaged";
    // The first free name is taken, .damaged, then .damaged.2 and so on, since a rename could
    // replace an earlier damaged file.
    for (int number = 2; gIsExistsDir(aside); ++number) aside = mrFormat("%s.damaged.%d", path.c_str(), number);

    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        LogWarning("%s is damaged and was moved to %s", name_, aside.c_str());
    } else {
        LogError("%s is damaged and could not be moved to %s", name_, aside.c_str());
    }
}

bool IsSoundNumber(const MRJson* value) { return value->isNumber() && std::isfinite(value->GetDouble()); }

MRJson* SavedMember(const MRJson& object, const char* key, _MRJsonType kind) {
    MRJson* member = object.Get(key);
    if (!member) return nullptr;
    // A number must also be finite, because callers convert it to an integer.
    if (kind == kMRJsonNumber ? IsSoundNumber(member) : member->getType() == kind) return member;
    LogWarning("the saved \"%s\" is of the wrong kind and is ignored", key);
    return nullptr;
}
