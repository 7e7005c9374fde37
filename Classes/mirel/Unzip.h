#pragma once

#include <string>

/// Extracts the archive's files straight into `folder`, which is made when missing, dropping their own folders. It
/// stops at the first entry that cannot be read or written; true when it met none.
bool gUnzip(const std::string& zipPath, const std::string& folder);
