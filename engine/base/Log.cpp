/*
 * Formats log lines and passes them to the sink or to standard error, and remembers the names of
 * resources that were not found. The public log functions are stamped out by one macro and meet in
 * Write, which checks the level before it spends time on formatting. Names are kept in two sets,
 * one for what is missing and one for what has been logged, so a name that was first noted
 * silently is still logged when it is reported.
 */
#include "base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> lowestLevel{LogLevel::kWarning};
std::mutex sinkMutex;
std::function<void(LogLevel, const std::string&)> currentSink;
std::set<std::string> missingNames;
std::set<std::string> reportedNames;

void Write(LogLevel level, const char* format, va_list arguments) {
    if (level < lowestLevel) return;

    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_list again;
    va_copy(again, arguments);
    // A formatting error gives a negative length, which becomes an empty line.
    std::string line(std::max(0, std::vsnprintf(nullptr, 0, format, again)), '\0');
    va_end(again);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    if (level == LogLevel::kWarning) line.insert(0, "[warning]");

    // The lock is held while the sink runs, so a sink must not write log lines or call SetLogSink
    // itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

#define ENGINE_DEFINE_LOG(Name, level)   \
    void Name(const char* format, ...) { \
        va_list arguments;               \
        va_start(arguments, format);     \
        Write(level, format, arguments); \
        va_end(arguments);               \
    }

ENGINE_DEFINE_LOG(LogDebug, LogLevel::kDebug)
ENGINE_DEFINE_LOG(LogInfo, LogLevel::kInfo)
ENGINE_DEFINE_LOG(LogWarning, LogLevel::kWarning)
ENGINE_DEFINE_LOG(LogError, LogLevel::kError)

void SetLogLevel(LogLevel lowest) { lowestLevel = lowest; }

void SetLogSink(std::function<void(LogLevel, const std::string&)> sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void NoteMissing(const std::string& name) { missingNames.insert(name); }

void ReportMissing(const char* kind, const std::string& name) {
    NoteMissing(name);
    // Only the name counts here: the same name under a second kind is not logged again.
    if (reportedNames.insert(name).second) LogError("Missing or damaged %s: %s", kind, name.c_str());
}

const std::set<std::string>& getMissing() { return missingNames; }

void ForgetMissing() {
    missingNames.clear();
    reportedNames.clear();
}

}  // namespace engine
