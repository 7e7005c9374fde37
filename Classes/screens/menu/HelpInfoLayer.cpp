/*
 * Sets the help title, its colon and the wrapped text side by side, or just the back button when
 * title or colon is missing.
 */
#include "screens/menu/HelpInfoLayer.h"

#include <algorithm>

#include "widgets/Shorthand.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kContentWidth = 716;

}  // namespace

bool HelpInfoLayer::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    AddBackButton(&HelpInfoLayer::ButtonCallback);

    Label* title = SystemLabel(Text("help title"), kPlainFont, kFontSize);
    Label* colon = SystemLabel(Text("help Colon"), kPlainFont, kFontSize);
    Label* content =
        SystemLabel(Text("help content"), kPlainFont, kFontSize, kWhite, {kContentWidth, 0}, TextAlign::kLeft);
    if (!title || !colon) return true;

    const float top = getHeight() * 0.9f;
    // Anchored on the right, so getX() below is where the title ends. A wide title pushes the row
    // to the right.
    Put(this, title, {std::max(getWidth() / 6, title->getWidth() + 10), top}, kTopRight);
    Put(this, colon, {title->getX() + 5, top}, kTopLeft);
    Put(this, content, {colon->getX() + colon->getWidth() + 20, top}, kTopLeft);
    return true;
}
