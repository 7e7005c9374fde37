#pragma once

#include "screens/menu/MenuDialog.h"

/// The game's logo above its makers' card. It hides the menu while it is open.
class AboutMe : public MenuDialog {
public:
    static AboutMe* New() { return Open(Create<AboutMe>(), kHidePrevious); }
    bool Init();

    void ButtonCallback(Object* /*sender*/) { CloseSoon(); }
};
