// The graphics driver and the font configuration keep allocations until the process ends, and the driver is unloaded
// before leaks are counted, which would leave its frames without a name to suppress. So it is never unloaded.
#if defined(__SANITIZE_ADDRESS__)
#define PLAYTEST_LEAK_CHECKS 1
#elif defined(__has_feature)
#define PLAYTEST_LEAK_CHECKS __has_feature(address_sanitizer)
#endif

#if PLAYTEST_LEAK_CHECKS

#include <cstdlib>

extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) { return 0; }

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() { return "print_suppressions=0"; }

/// The leak checker stops every thread at the end, and can crash when the software renderer's workers are leaving at
/// that moment. One drawing thread is enough for tests.
[[gnu::constructor]] static void DrawOnOneThread() { setenv("LP_NUM_THREADS", "0", 0); }

#endif
