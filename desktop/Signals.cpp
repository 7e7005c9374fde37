#include "Signals.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace desktop {
namespace {

std::atomic<bool> asked{false};
std::atomic<bool> exitAtOnce{false};

void OnSignal(int /*signal*/) {
    if (exitAtOnce) _exit(0);
    asked = true;
}

}  // namespace

void CatchQuitSignals() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // SDL shows a message box from a child process, which must not outlive the game.
    pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool WasAskedToQuit() { return asked; }

ExitOnSignal::ExitOnSignal() { exitAtOnce = true; }

ExitOnSignal::~ExitOnSignal() { exitAtOnce = false; }

}  // namespace desktop
