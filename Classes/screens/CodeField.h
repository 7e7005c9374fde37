#pragma once

#include <string>

#include "Prelude.h"
#include "widgets/Button.h"
#include "widgets/ClippingNode.h"

/// A slot into which a code is typed. It shows a hint until it is first used.
class CodeField : public ClippingNode {
public:
    /// The whole slot is a button with this tag, whose action should call `StartTyping`. Null without a font.
    static CodeField* New(Size size, float fontSize, int priority, Object* target, ButtonSelector action, int tag);

    /// Shows the localised text of `key`, left-aligned in `box` unless that is empty.
    void AddHint(const std::string& key, float fontSize, Size box, Point position, int anchorCode);

    /// Opens the keyboard and hides the hint.
    void StartTyping();
    const std::string& getInput() const;

private:
    TextField* text_ = nullptr;
    Node* hint_ = nullptr;
};
