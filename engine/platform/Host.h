#pragma once

#include <string>

namespace engine {

/// The program that the library runs in. All calls come on the drawing thread.
class Host {
public:
    virtual ~Host() = default;

    /// Sends a command with its argument text. An empty answer means none.
    virtual std::string Call(const std::string& command, const std::string& argument) = 0;

    /// Shows a message box; the title may be empty. Unless overridden it logs a warning.
    virtual void ShowMessage(const std::string& title, const std::string& text);
    /// A text field has started or stopped taking input.
    virtual void ShowKeyboard(bool /*shown*/) {}

    /// The installed host, or one that answers nothing.
    static Host& Get();
    /// `host` must outlive its use; null removes it.
    static void Install(Host* host);
};

inline void ShowMessageBox(const std::string& title, const std::string& text) { Host::Get().ShowMessage(title, text); }

}  // namespace engine
