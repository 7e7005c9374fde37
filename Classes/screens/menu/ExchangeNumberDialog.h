#pragma once

#include "screens/menu/MenuDialog.h"

/// Takes a promotion code and hands it to the host, which answers with commands of its own.
class ExchangeNumberDialog : public MenuDialog {
public:
    static ExchangeNumberDialog* New() { return Open(Create<ExchangeNumberDialog>(), kKeepPrevious); }
    bool Init();

    void ButtonCallback(Node* sender);

private:
    enum Tag { kSendTag, kCancelTag, kFieldTag };

    Node* MakeInputArea(Size size, float fontSize);

    TextField* codeField_ = nullptr;
    Label* inputHint_ = nullptr;
};
