#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Each writes one line, formatted as by printf. Any thread may call them.
[[gnu::format(printf, 1, 2)]] void LogDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogInfo(const char* format, ...);
/// The line starts with "[warning]".
[[gnu::format(printf, 1, 2)]] void LogWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogError(const char* format, ...);

/// Lines below this level are dropped. It starts as `kWarning`.
void SetLogLevel(LogLevel lowest);

/// Sends the lines to `sink` instead of standard error; an empty function restores that.
void SetLogSink(std::function<void(LogLevel, const std::string&)> sink);

/// Records, without a log line, that a resource or a text key was asked for in vain.
void NoteMissing(const std::string& name);
/// Records it and logs one line, the first time that the name comes up.
void ReportMissing(const char* kind, const std::string& name);
/// Every name recorded since the director started.
const std::set<std::string>& getMissing();
void ForgetMissing();

}  // namespace engine
