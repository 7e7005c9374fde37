#pragma once

namespace desktop {

/// From now on SIGINT and SIGTERM only ask the game to quit.
void CatchQuitSignals();
bool WasAskedToQuit();

/// While one exists those signals end the process on the spot. It is for a wait that they cannot interrupt, begun when
/// everything has been saved.
class ExitOnSignal {
public:
    ExitOnSignal();
    ExitOnSignal(const ExitOnSignal&) = delete;
    ExitOnSignal& operator=(const ExitOnSignal&) = delete;
    ~ExitOnSignal();
};

}  // namespace desktop
