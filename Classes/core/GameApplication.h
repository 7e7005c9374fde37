#pragma once

#include "Prelude.h"
#include "platform/Director.h"

/// The game as a host sees it: hand one to `Director::Start`.
class GameApplication : public Application {
public:
    bool Launch() override;
    /// Saves everything, for the process may be killed without further notice.
    void EnterBackground() override;
    void EnterForeground() override;
};
