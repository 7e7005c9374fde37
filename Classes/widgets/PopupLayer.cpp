/*
 * Shows a panel with a text and one or two buttons, and turns a press into `Accept` or `Decline`
 * by the button's tag before the layer quits. Unless it lies over another screen, `Init` sets the
 * player's in-other-layer flag and `Decline` clears it, while `Accept` leaves it as it is. The OK
 * target is given after creation, through `SetOkCallback`, and released in `onExit`.
 */
#include "widgets/PopupLayer.h"

#include "data/SceneData.h"
#include "scene/GameLayer.h"
#include "widgets/NinePatch.h"
#include "widgets/Shorthand.h"

namespace {

constexpr int kOkTag = 1;
constexpr int kNoButtonTag = 2;

/// The measures below are those of a screen 1024 points wide.
constexpr float kUnit = kDesignSize.width / 1024;
constexpr Size kPanelSize = Size{350, 250} * kUnit;
constexpr float kMiddle = kPanelSize.width / 2;
constexpr float kButtonY = 50 * kUnit;
// Scaled by the screen's height, unlike the measures above: a height of 640 gives a size of 24.
constexpr float kFontSize = kDesignSize.height * 12 / 320;

Node* NewPanel() {
    Node* panel = Node::New(kPanelSize);
    auto* wood = NinePatch::New(kPanelSize.width, kPanelSize.height, "res/ui/tutorial/wooden-popup-hd.png");
    if (gAddChild(panel, wood, {}, kBottomLeft)) wood->setContentSize(kPanelSize);

    Sprite* mermaid = Frame("popup_mermaid.png");
    if (gAddChild(panel, mermaid, {40 * kUnit, kPanelSize.height / 2}, kMiddleRight)) mermaid->setScale(0.7f * kUnit);
    return panel;
}

void PlaceButton(Node* panel, Button* button, bool onTheRight, int tag) {
    // The panel's middle is at 175 units, so the right button begins at 240 and the left one ends
    // at 150, however wide their pictures are.
    const float x = kMiddle + (onTheRight ? 65 : -25) * kUnit;
    gAddChild(panel, button, {x, kButtonY}, onTheRight ? kBottomLeft : kBottomRight, 0, tag);
}

}  // namespace

PopupLayer::PopupLayer(bool okRight, GameLayer* gameLayer) : okRight_(okRight), gameLayer_(gameLayer) {}

PopupLayer* PopupLayer::New(const std::string& text, bool okRight, bool overAnotherScreen, GameLayer* gameLayer) {
    return Open(Create<PopupLayer>(okRight, gameLayer), kKeepPrevious, text, overAnotherScreen);
}

bool PopupLayer::Init(const std::string& text, bool overAnotherScreen) {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    overAnotherScreen_ = overAnotherScreen;
    if (!overAnotherScreen) Player().setInOtherLayer(true);

    Node* panel = Put(this, NewPanel(), getCentre());
    Button* ok = MakeButton("popup_ok.png", "");
    const bool notice = text == kLeastFive;
    if (notice) {
        // It carries the OK tag, so the notice's single button also runs `Accept`.
        gAddChild(panel, ok, {kMiddle, kButtonY}, kBottomLeft, 0, kOkTag);
    } else {
        PlaceButton(panel, ok, okRight_, kOkTag);
        PlaceButton(panel, MakeButton("popup_no.png", ""), !okRight_, kNoButtonTag);
    }

    const Size box = Size{notice ? 314 : 284, 126} * kUnit;
    Label* label = SystemLabel(notice ? Text("Need 5 diary star") : text, kMarkerFont, kFontSize, kWhite, box);
    // The text rises with the button: one 60 units high puts its bottom edge at 70 units, and
    // without a button it drops to 30.
    const float buttonHeight = ok ? ok->getHeight() : 0;
    gAddChild(panel, label, {kMiddle + 20 * kUnit, kButtonY + buttonHeight * 2 / 3 - 20 * kUnit}, kBottomCentre);
    return true;
}

Button* PopupLayer::MakeButton(const std::string& normalFrame, const std::string& pressedFrame) {
    return FrameButton(normalFrame, pressedFrame, getTouchProity() - 1, this, &PopupLayer::ButtonCallback);
}

void PopupLayer::SetOkCallback(Object* target, Selector<Object> selector, Object* argument) {
    target_ = target;
    selector_ = std::move(selector);
    argument_ = argument;
}

void PopupLayer::ButtonCallback(Node* sender) {
    // A button with neither tag, such as another one made by `MakeButton`, only closes the popup.
    if (sender->getTag() == kOkTag) Accept();
    if (sender->getTag() == kNoButtonTag) Decline();
    QuitCallback();
}

bool PopupLayer::ClickBack() {
    Decline();
    return BaseLayer::ClickBack();
}

void PopupLayer::onExit() {
    BaseLayer::onExit();
    // The target is usually the popup's own parent, and the two would keep each other alive.
    target_ = nullptr;
    argument_ = nullptr;
}

void PopupLayer::Accept() {
    // The local reference keeps the argument alive during the call, even if the callback closes
    // the popup and `onExit` clears the member.
    const Retained<Object> argument = argument_;
    selector_(target_, argument);
    if (Player().getIsInExchangeLayer()) gStatic->hide_exchange_layer();
}

void PopupLayer::Decline() {
    // `Init` did not set the flag in this case, so clearing it here would undo a mark that this
    // popup did not make.
    if (overAnotherScreen_) return;
    Player().setInOtherLayer(false);
    // `gameLayer_` is null when none was given or when it has been destroyed; then clearing the
    // flag is all that happens.
    if (gameLayer_ && gameLayer_->getBigFIshStop() && !Player().getHaveBigFishGuide()) gameLayer_->ShowBigFishGuide();
}
