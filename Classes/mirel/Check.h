#pragma once

namespace mirel {

/// Unless `condition` holds, shows the "Assert error" box with the place of the call. The program goes on either way;
/// the result is the condition.
bool mrAssert(bool condition, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
              int line = __builtin_LINE());

/// Logs `expression` as a failed check and gives false.
bool mrCheckFailed(const char* expression);

}  // namespace mirel

/// Whether the expression holds; it is logged when it does not: `if (!MR_CHECK(json)) return;`
#define MR_CHECK(expression) ((expression) ? true : mirel::mrCheckFailed(#expression))
