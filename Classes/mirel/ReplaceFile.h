#pragma once

#include <string>
#include <string_view>

namespace mirel {

/// Writes `bytes` beside the file, forces them to the disk and only then puts them in its place, so that neither an
/// error nor a crash can leave anything but the old or the new contents. False when it holds the old.
bool mrReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace mirel
