#pragma once

#include <deque>
#include <functional>
#include <string>

namespace desktop {

struct Dialog {
    std::string title;
    std::string text;
    /// Makes it a question, and is called when the answer is yes.
    std::function<void()> onYes;
};

/// Message boxes wait here while a frame runs, because showing one blocks.
using Dialogs = std::deque<Dialog>;

/// Shows the box and waits for the player.
void ShowDialog(const Dialog& dialog);

}  // namespace desktop
