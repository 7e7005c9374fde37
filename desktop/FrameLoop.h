#pragma once

#include "Dialogs.h"
#include "platform/Window.h"

namespace desktop {

/// Runs the started game at its frame rate until it ends, by its own wish, a signal or the closing of the window.
void RunFrames(engine::Window& window, Dialogs& dialogs);

}  // namespace desktop
