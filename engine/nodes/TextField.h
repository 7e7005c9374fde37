#pragma once

#include <string>

#include "input/Keyboard.h"
#include "nodes/Label.h"

namespace engine {

/// One line of typed text. It shows its placeholder while empty, and a caret while it has the keyboard.
class TextField : public Label, public TextReceiver {
public:
    TextField(std::string placeholder, const std::string& font, float fontSize);

    static TextField* New(const std::string& placeholder, const std::string& font, float fontSize);

    /// What has been typed; `getText` is what is shown.
    const std::string& getInput() const { return input_; }
    void setInput(const std::string& input);

    void OpenKeyboard() { Keyboard::Get().Focus(this); }
    void CloseKeyboard() { Keyboard::Get().Unfocus(this); }

    /// A line break closes the keyboard.
    void InsertText(const std::string& text) override;
    void DeleteBackward() override;

    void onExit() override;
    void draw() override;

private:
    std::string placeholder_;
    std::string input_;
};

}  // namespace engine
