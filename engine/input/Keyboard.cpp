/*
 * Shows the host's keyboard while a receiver holds the focus, and lets a receiver's destructor
 * give the focus up, so that the plain pointer kept here does not outlive it.
 */
#include "input/Keyboard.h"

#include "platform/Host.h"

namespace engine {

TextReceiver::~TextReceiver() { Keyboard::Get().Unfocus(this); }

Keyboard& Keyboard::Get() {
    static auto* keyboard = new Keyboard;
    return *keyboard;
}

void Keyboard::Focus(TextReceiver* receiver) {
    focus_ = receiver;
    Host::Get().ShowKeyboard(true);
}

void Keyboard::Unfocus(const TextReceiver* receiver) {
    if (!focus_ || focus_ != receiver) return;
    focus_ = nullptr;
    Host::Get().ShowKeyboard(false);
}

void Keyboard::Type(const std::string& text) {
    if (focus_) focus_->InsertText(text);
}

void Keyboard::DeleteBackward() {
    if (focus_) focus_->DeleteBackward();
}

void Keyboard::Press(void (KeyDelegate::*key)()) {
    // Walks a copy, because a key handler may add delegates or clear the list. Taking the owner
    // first keeps the delegate alive through its call.
    for (const Entry& entry : std::vector(delegates_)) {
        if (const Retained<Object> owner = entry.owner.get()) (entry.delegate->*key)();
    }
}

void Keyboard::Clear() {
    Unfocus(focus_);
    delegates_.clear();
}

}  // namespace engine
