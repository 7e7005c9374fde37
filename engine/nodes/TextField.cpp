/*
 * Edits a line of text at its end and shows it through the label, or the placeholder while there
 * is none. Insertion and deletion both go through setInput, which keeps the shown text in step
 * with the input.
 */
#include "nodes/TextField.h"

#include "base/Clock.h"
#include "render/Renderer.h"

namespace engine {

TextField::TextField(std::string placeholder, const std::string& font, float fontSize)
    : Label(font, fontSize, {}, TextAlign::kLeft), placeholder_(std::move(placeholder)) {}

TextField* TextField::New(const std::string& placeholder, const std::string& font, float fontSize) {
    auto* field = Create<TextField>(placeholder, font, fontSize);
    return field->Typeset(placeholder) ? field : nullptr;
}

void TextField::setInput(const std::string& input) {
    input_ = input;
    setText(input_.empty() ? placeholder_ : input_);
}

void TextField::InsertText(const std::string& text) {
    const std::size_t lineEnd = text.find_first_of("\r\n");
    // Without a line break the whole text is taken; "ab", a break and "cd" add only "ab" and close
    // the keyboard.
    setInput(input_ + text.substr(0, lineEnd));
    if (lineEnd != std::string::npos) CloseKeyboard();
}

void TextField::DeleteBackward() {
    if (input_.empty()) return;
    // Steps back from the last byte to the first of its character, so that none is cut in half.
    std::size_t start = input_.size() - 1;
    while (start > 0 && ContinuesCharacter(input_[start])) --start;
    setInput(input_.substr(0, start));
}

void TextField::onExit() {
    CloseKeyboard();
    Label::onExit();
}

void TextField::draw() {
    Label::draw();

    constexpr int kBlinkMs = 500;
    if (Keyboard::Get().getFocus() != this || NowMs() / kBlinkMs % 2 != 0) return;
    // While the input is empty the width is the placeholder's, so the caret goes to the left edge
    // instead.
    const float x = input_.empty() ? 0 : getWidth();
    const Point caret[] = {{x + 1, 2}, {x + 3, 2}, {x + 3, getHeight() - 2}, {x + 1, getHeight() - 2}};
    Renderer::Get().DrawSolidPolygon(caret, Premultiply(getColor(), getOpacity()));
}

}  // namespace engine
