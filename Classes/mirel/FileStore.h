// Files of the writable folder. An encrypted one holds a digest of its contents, their length, and the contents
// enciphered with the local-file key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Replaces the file, all or nothing: whatever goes wrong, it holds either its old or its new contents. False, and
/// logged, when it still holds the old.
bool gSaveFile(const std::string& path, std::string_view data, bool encrypted = true);

/// Nothing when the file cannot be read or, if encrypted, is damaged.
std::optional<std::string> gGetFile(const std::string& path, bool encrypted = true);

/// Whether it can be opened for reading.
bool gIsExistFile(const std::string& path);
bool gDeleteFile(const std::string& path);

/// Whether anything exists at the path, be it a file.
bool gIsExistsDir(const std::string& path);
/// Removes nothing: it only tells whether the folder exists.
bool gDeleteDir(const std::string& path);
/// Asks the host to make the folder, and tells whether it exists afterwards.
bool gMakeDir(const std::string& path);

/// 32 lower-case hexadecimal digits.
std::string mrMD5(const char* data, unsigned length);
