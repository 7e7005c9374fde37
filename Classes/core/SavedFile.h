#pragma once

#include <string>

#include "mirel/MRJson.h"

/// An encrypted JSON object in the writable folder. A file that turns out to be damaged is moved aside rather than left
/// for the next save to overwrite, for something in it may yet be recovered.
class SavedFile {
public:
    explicit constexpr SavedFile(const char* name) : name_(name) {}

    std::string getPath() const;
    bool Exists() const;
    /// False when the file still holds its old contents.
    bool Write(const MRJson& contents) const;
    /// Null when the file cannot be read or holds no JSON object. It then logs the complaint that fits and sets the
    /// file aside.
    MRJson* Read(const char* unreadable, const char* notJson) const;
    /// Renames it to "NAME.damaged", or "NAME.damaged.2" and so on when that is taken.
    void SetAside() const;

private:
    const char* name_;
};

/// A number, and not an infinite one.
bool IsSoundNumber(const MRJson* value);

/// Null when the member is absent or, with a warning, of another kind: its field then keeps its start value.
MRJson* SavedMember(const MRJson& object, const char* key, _MRJsonType kind);
