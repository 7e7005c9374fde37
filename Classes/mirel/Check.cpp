/*
 * Reports a failed condition, in a message box or in the log, and hands the outcome back so that
 * the caller can branch on it.
 */
#include "mirel/Check.h"

#include "base/Log.h"
#include "mirel/Strings.h"
#include "platform/Host.h"

namespace mirel {

bool mrAssert(bool condition, const char* file, const char* function, int line) {
    if (!condition) engine::ShowMessageBox("Assert error", mrFormat("%s function:%s line:%d", file, function, line));
    return condition;
}

bool mrCheckFailed(const char* expression) {
    engine::LogError("CHECK_FAILED: %s", expression);
    return false;
}

}  // namespace mirel
