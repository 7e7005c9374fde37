#pragma once

#include <string>
#include <vector>

#include "base/Object.h"

namespace engine {

/// Hears the device's back and menu keys.
class KeyDelegate {
public:
    virtual ~KeyDelegate() = default;

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

/// Takes typed text while it has the focus.
class TextReceiver {
public:
    virtual ~TextReceiver();

    virtual void InsertText(const std::string& text) = 0;
    virtual void DeleteBackward() = 0;
};

/// Passes keys to every delegate, and text to the one receiver that has the focus.
class Keyboard {
public:
    static Keyboard& Get();

    /// `delegate`, an `Object` and a `KeyDelegate`, is not kept alive: once destroyed it simply stops hearing.
    template <class T>
    void AddDelegate(T* delegate) {
        delegates_.push_back({delegate, delegate});
    }

    /// Opens the host's keyboard.
    void Focus(TextReceiver* receiver);
    /// Closes it, if `receiver` has the focus.
    void Unfocus(const TextReceiver* receiver);
    const TextReceiver* getFocus() const { return focus_; }

    // For the host.
    void PressBack() { Press(&KeyDelegate::keyBackClicked); }
    void PressMenu() { Press(&KeyDelegate::keyMenuClicked); }
    /// UTF-8.
    void Type(const std::string& text);
    void DeleteBackward();

    void Clear();

private:
    struct Entry {
        Weak<Object> owner;
        KeyDelegate* delegate;
    };

    void Press(void (KeyDelegate::*key)());

    std::vector<Entry> delegates_;
    TextReceiver* focus_ = nullptr;
};

}  // namespace engine
