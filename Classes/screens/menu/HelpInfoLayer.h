#pragma once

#include "screens/menu/MenuDialog.h"

/// The page that explains how to play. It hides the menu while it is open.
class HelpInfoLayer : public MenuDialog {
public:
    static HelpInfoLayer* New() { return Open(Create<HelpInfoLayer>(), kHidePrevious); }
    bool Init();

    void ButtonCallback(Object* /*sender*/) { CloseSoon(); }
};
