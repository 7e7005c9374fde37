/*
 * Wraps a text field in a button the size of the slot, so that a tap reaches the caller's action,
 * which opens the keyboard through the field and can read the input back later.
 */
#include "screens/CodeField.h"

#include <utility>

#include "nodes/TextField.h"
#include "widgets/Shorthand.h"

CodeField* CodeField::New(Size size, float fontSize, int priority, Object* target, ButtonSelector action, int tag) {
    auto* field = Create<CodeField>();
    field->setContentSize(size);
    field->text_ = TextField::New("", "default", fontSize);

    Button* button = Button::spriteWithNode(priority, field->text_, nullptr, target, std::move(action), kUnguarded);
    if (!Put(field, button, Point{}, kBottomLeft, 0, tag)) return nullptr;
    // The text starts empty, so the touch area is set from the slot and not left to the text.
    button->setTouchRect({{}, size});
    return field;
}

void CodeField::AddHint(const std::string& key, float fontSize, Size box, Point position, int anchorCode) {
    constexpr Color kHintColor{128, 118, 100};
    hint_ = Put(this, SystemLabel(Text(key), kPlainFont, fontSize, kHintColor, box, TextAlign::kLeft), position,
                anchorCode);
}

void CodeField::StartTyping() {
    text_->OpenKeyboard();
    if (hint_) hint_->setVisible(false);
}

const std::string& CodeField::getInput() const { return text_->getInput(); }
