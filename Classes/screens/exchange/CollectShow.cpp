/*
 * Plays the reveal as a chain of timed actions: the picture spins while it flies from the corner
 * to the centre, and its arrival stops the spin, lights the space behind it and sends the button
 * up. The button and ClickBack both run HandBack before they close the screen, so play is handed
 * back whichever way the player leaves.
 */
#include "screens/exchange/CollectShow.h"

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "screens/exchange/ExchangePieces.h"

namespace {

enum Z { kLightZ, kPictureZ };
enum Tag { kPictureTag = 1, kLightTag = 3 };

constexpr float kFlightSeconds = 1;
constexpr float kButtonRiseSeconds = 0.3f;
constexpr float kRemoveDelay = 0.1f;

}  // namespace

CollectShow* CollectShow::New(int itemId, GameUI* hud) { return Open(Create<CollectShow>(itemId, hud), kKeepPrevious); }

bool CollectShow::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    picture_ = Put(this, Piece(gItemFrame(itemId_)), {0, 0}, kCentre, kPictureZ, kPictureTag);
    picture_->Run(Forever(RotateBy(0.3f, 100)));
    picture_->Run(Sequence(MoveTo(kFlightSeconds, getCentre()), Call(this, &CollectShow::MoveCenterCallback)));
    return true;
}

void CollectShow::MoveCenterCallback(Node* picture) {
    // The spin repeats without end, so it has to be stopped here. In the one second of flight it
    // turns about 333 degrees (100 every 0.3 seconds), and without the reset the picture would
    // rest at a slant.
    picture->StopAllActions();
    picture->setRotation(0);
    Put(this, Piece("exchange_light.png"), getCentre(), kCentre, kLightZ, kLightTag)->Run(Forever(RotateBy(2, 100)));
    ShowOkButton();
}

void CollectShow::ShowOkButton() {
    Button* ok = NewConfirmButton(getTouchProity() - 1, this, &CollectShow::ButtonCallback);
    if (!Put(this, ok, {getWidth() / 2 - 5, 0})) return;
    // Half of each height and 15 more leave a gap of 15 units between the picture and the button.
    const float y = picture_->getY() - picture_->getHeight() / 2 - ok->getHeight() / 2 - 15;
    ok->Run(MoveTo(kButtonRiseSeconds, {ok->getX(), y}));
}

void CollectShow::ButtonCallback() {
    HandBack();
    gStatic->PopLayer(this);
    setVisible(false);
    ScheduleOnce(&CollectShow::DelayRemoveSelf, kRemoveDelay);
}

bool CollectShow::ClickBack() {
    HandBack();
    return BaseLayer::ClickBack();
}

/// After an exchange that was begun from the display, no other screen is left to return to play.
void CollectShow::HandBack() {
    if (Player().getInOtherLayer()) return;
    hud_->UpdateLock();
    hud_->ShowBar();
    gShowOwedBigFishGuide(hud_);
}
