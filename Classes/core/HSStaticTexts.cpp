// The localised texts. Each entry of their file is, with exactly these blanks:  "key" = "value";

#include <string_view>

#include "base/Log.h"
#include "core/HSStatic.h"
#include "mirel/Strings.h"
#include "platform/Files.h"

namespace {

constexpr std::string_view kOpening = "\"";
constexpr std::string_view kSeparator = "\" = \"";
constexpr std::string_view kTerminator = "\";";

/// What comes before the next `mark`; `rest` moves on to behind it. Nothing when there is no such mark.
std::optional<std::string> TakeUpTo(std::string_view& rest, std::string_view mark) {
    const std::size_t end = rest.find(mark);
    if (end == std::string_view::npos) return std::nullopt;
    std::string taken(rest.substr(0, end));
    rest.remove_prefix(end + mark.size());
    return taken;
}

}  // namespace

void HSStatic::LoadTextInfo() {
    const std::string file = files::Read("SharedResources/Localizable.strings").value_or("");
    std::string_view rest = file;
    while (TakeUpTo(rest, kOpening)) {
        const auto key = TakeUpTo(rest, kSeparator);
        auto value = TakeUpTo(rest, kTerminator);
        if (!key || !value) return;
        NormalizeString(*value, "\r\n", "\\n");
        NormalizeString(*value, "%s", "%@");
        textTable_[*key] = *value;
    }
}

void HSStatic::NormalizeString(std::string& text, const std::string& replacement, const std::string& pattern) {
    mrReplace(text, pattern, replacement);
}

const std::string& Text(const std::string& key) {
    const auto& table = gStatic->getTextTable();
    if (const auto found = table.find(key); found != table.end()) return found->second;

    NoteMissing(key);
    static const std::string kNone;
    return kNone;
}
