#pragma once

#include "screens/menu/MenuDialog.h"

class CodeField;

/// Takes a promotion code and hands it to the host, which answers with commands of its own.
class ExchangeNumberDialog : public MenuDialog {
public:
    static ExchangeNumberDialog* New() { return Open(Create<ExchangeNumberDialog>(), kKeepPrevious); }
    bool Init();

    void ButtonCallback(Node* sender);

private:
    enum Tag { kSendTag, kCancelTag, kFieldTag };

    CodeField* codeField_ = nullptr;
};
