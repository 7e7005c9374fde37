/*
 * Shows the text boxes of the tutorial and the notices about big fish and multipliers.
 * ShowTeachMessage builds the text, gives it to AddFirstLesson or AddMessageBox, and lets the
 * finished box appear after a delay. Tips are hung beside a bar's button or gauge by HangTip, and
 * other teaching messages stand above the bottom bar. Timed boxes remove themselves through a
 * callback, which for teaching messages also leads on to the version gift or the daily bonus. Tags
 * in hud_tag name the boxes, so that a new message can replace the old one.
 */
#include <algorithm>

#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "hud/TorpedoNode.h"
#include "scene/fish/FishNode.h"
#include "widgets/NinePatch.h"

namespace {

constexpr int kPadding = 20;
constexpr float kFontSize = 32;
constexpr float kCoinScale = 0.8f;
constexpr float kTipSeconds = 10;

/// Tips hang on a part of the display; the other messages stand in its bottom left corner.
bool IsTip(int type) {
    return type == kTeachDiary || type == kTeachDoll || type == kTeachGoldFish || type == kTeachTorpedo;
}

// Widths are in the box's own units, before GetDialogNode scales it.
int BoxWidth(int type) {
    switch (type) {
        case kTeachFirstLesson: return 300;
        case kTeachDiary:
        case kTeachDoll: return 228;
        case kTeachGoldFish: return 278;
        case kTeachTorpedo: return 276;
        default: return 336;
    }
}

Node* NewText(const std::string& text, float fontSize, float width, TextAlign align = TextAlign::kLeft) {
    Node* label = SystemLabel(text, kMarkerFont, fontSize, {255, 244, 194}, {width, 0}, align);
    // An empty node stands in for a label that could not be made, so callers can measure and place
    // it without a check.
    return label ? label : Node::New();
}

// The text's height is cut to a whole number and padded above and below: 61.7 gives 61 + 40 = 101.
int PaddedHeight(const Node* text) { return static_cast<int>(text->getHeight()) + 2 * kPadding; }

/// Half of what a box has lost in height by its scale.
float Shrinkage(const Node* box) { return box->getHeight() * (1 - box->getScale()) / 2; }

/// "This fish = so many coins".
void AddFishRow(Node* box, float y, const std::string& fishId, int gold) {
    // Filled in by gGetFishAnimation. The sprite starts without a picture, so it is given this
    // size by hand, and the rest of the row is laid out from it.
    Size fishSize;
    Sprite* fish = Sprite::New();
    if (Animation* swimming = gGetFishAnimation("move", 0.2f, fishId, fishSize)) fish->Run(Forever(Animate(swimming)));
    fish->setContentSize(fishSize);
    Put(box, fish, {fishSize.width / 2 + kPadding, y});

    Node* sign = Put(box, Piece("equal_symbol.png"), {fishSize.width + kPadding, y}, kMiddleLeft);
    // The coin is scaled, so the next place is taken from its bounding box and not from its plain
    // width.
    Node* coin =
        Put(box, Scaled(Piece("get_coin_1_1.png"), kCoinScale), {sign->getBoundingBox().getMaxX(), y}, kMiddleLeft);
    coin->Run(Forever(Animate(NumberedFrames("get_coin_1_", 1, 10, 0.1f))));
    Put(box, GoldDigits(mrFormat(":%d", gold), 49), {coin->getBoundingBox().getMaxX(), y}, kMiddleLeft);
}

void AppearLate(Node* node, float fadeSeconds, Action afterwards = {}, Action reveal = Show()) {
    // Hidden at once, so nothing flashes up before the action starts. After 2 seconds `reveal`
    // makes the node visible, it fades in, and `afterwards` follows.
    node->setVisible(false);
    node->Run(Sequence(Hide(), Delay(2), std::move(reveal), FadeIn(fadeSeconds), std::move(afterwards)));
}

}  // namespace

Node* GameUI::GetDialogNode(int width, int height) {
    // The scale follows the screen's height: half the design height gives 0.5. The content size
    // stays unscaled, so children are placed in plain units and Shrinkage makes up for the
    // difference.
    Node* box = Scaled(Node::New({width, height}), gStatic->getScreenH() / kDesignSize.height);
    Put(box, NinePatch::New(box->getWidth(), box->getHeight(), "res/ui/tutorial/box-info-bkg-hd.png"), {0, 0},
        kBottomLeft, -1);
    return box;
}

void GameUI::ShowTeachMessage(int type, const std::string& text, const std::string& fishName, int gold) {
    // Clears the previous corner message. Tips have tags of their own and are not touched by this.
    CloseTeachMessage(false);

    const int width = BoxWidth(type);
    Node* label = NewText(text, type == kTeachLessonEnd ? 44 : kFontSize, static_cast<float>(width - kPadding),
                          IsTip(type) ? TextAlign::kCentre : TextAlign::kLeft);
    Node* box =
        type == kTeachFirstLesson ? AddFirstLesson(label, width, fishName, gold) : AddMessageBox(type, label, width);
    // A tip is given up when there is no button or gauge to hang it on.
    if (!box) return;

    // The parts fade in on their own and are done at 2.8 seconds, while the box itself takes until
    // 4.
    for (Node* part : box->getChildren()) AppearLate(part, 0.8f);
    // A tip leaves after 2 + 2 + 20 = 24 seconds and the lesson's end after 2 + 2 + 3 = 7. Other
    // messages have no timer and stay until CloseTeachMessage.
    if (IsTip(type) || type == kTeachLessonEnd) {
        AppearLate(box, 2, Sequence(Delay(IsTip(type) ? 20 : 3), Call(this, &GameUI::TeachMessageCallback)),
                   IsTip(type) ? Call(this, &GameUI::RevealTip) : Show());
    } else {
        AppearLate(box, 2);
    }
}

Node* GameUI::AddFirstLesson(Node* text, int width, const std::string& fishName, int gold) {
    // A row is as high as the scaled coin plus 8: a coin 40 high gives 40.
    const float rowHeight = Piece("get_coin_1_1.png")->getHeight() * kCoinScale + 8;
    Node* box = GetDialogNode(width, PaddedHeight(text) + static_cast<int>(2 * rowHeight));
    const float top = box->getHeight() - kPadding;
    // The first row's centre lies half a row below the text, and the second row's a whole row
    // below that.
    const float firstRow = std::trunc(top - text->getHeight() - rowHeight / 2);
    Put(box, text, {kPadding, top}, kTopLeft);
    AddFishRow(box, firstRow, fishName, gold);
    AddFishRow(box, std::trunc(firstRow - rowHeight), "10201", gold + 1);
    return Put(this, box, {kPadding, getBottomBar()->getHeight() + 2 - Shrinkage(box)}, kBottomLeft, 1,
               hud_tag::kMessage);
}

// Returns null if a tip finds no place; otherwise the box is already on the display.
Node* GameUI::AddMessageBox(int type, Node* text, int width) {
    Node* box = GetDialogNode(width, PaddedHeight(text));
    if (IsTip(type)) {
        Put(box, text, box->getCentre());
        return HangTip(type, box) ? box : nullptr;
    }

    Point corner{kPadding, getBottomBar()->getHeight() + 4};
    if (type == kTeachLessonEnd) {
        Put(box, text, {10, box->getHeight() / 2}, kMiddleLeft);
        corner.y -= Shrinkage(box);
    } else {
        Put(box, text, {kPadding, box->getHeight() - kPadding}, kTopLeft);
    }
    return Put(this, box, corner, kBottomLeft, 1, hud_tag::kMessage);
}

// Gives a place as it will be once the bar is at rest, even if the bar is sliding. The top bar
// rests at the display's height and the bottom bar at 0. With a height of 640 and the top bar at
// 700, the place is moved by -60.
Point GameUI::RestingPlace(const Node* bar, Point world) const {
    const float restingY = bar == getTopBar() ? getHeight() : 0;
    return ToLocal(world) + Point{0, restingY - bar->getY()};
}

// Puts the box on the display beside what it explains and returns false if that is missing. The
// doll's tip stands over the exchange button; the diary's and the gold fish's hang from the diary
// button and share one tag.
bool GameUI::HangTip(int type, Node* box) {
    if (type == kTeachTorpedo) {
        const TorpedoNode* gauge = torpedoes_.current;
        if (!gauge) return false;
        const Point torpedo =
            RestingPlace(getBottomBar(), gauge->ToWorld(gauge->getReadyPlace(gauge_tag::kFirstTorpedo)));
        return gAddChild(this, box, torpedo + Point{0, 40}, kBottomCentre, 100, hud_tag::kTorpedoTip);
    }

    const Node* button =
        type == kTeachDoll ? FindInBottomBar(bottom_bar_tag::kExchange) : FindInTopBar(top_bar_tag::kDiary);
    if (!button) return false;
    const Point place = RestingPlace(button->getParent(), button->getParent()->ToWorld(button->getPosition()));
    const auto [w, h] = gGetScaleSize(button);
    if (type == kTeachDoll) {
        return gAddChild(this, box, place + Point{0, h - Shrinkage(box)}, kBottomRight, 0, hud_tag::kDollTip);
    }
    const Point anchor = button->getAnchor();
    // With a centred anchor, the diary's offset leads to the button's lower right corner, where
    // the tip's upper right corner is hung.
    const Point offset = type == kTeachDiary ? Point{w * anchor.x, -h * anchor.y} : Point{w, -h - 10};
    return gAddChild(this, box, place + offset, kTopRight, 0, hud_tag::kDiaryTip);
}

void GameUI::CloseTeachMessage(bool withExtra) {
    RemoveChildByTag(hud_tag::kMessage);
    if (withExtra) RemoveChildByTag(hud_tag::kMessageExtra);
}

// While the bars are away the tip stays hidden, but its timer goes on and still removes it.
void GameUI::RevealTip(Node* tip) { tip->setVisible(!barsAway_); }

void GameUI::HideTeachInfo() {
    if (Node* message = getChildByTag(hud_tag::kMessage)) message->setVisible(false);
}

/// A new player has seen no start menu, so the end of a message brings what the menu's end would have.
void GameUI::TeachMessageCallback(Node* node) {
    node->RemoveFromParent();
    // If the version gift opens, the daily bonus waits: the flag stays at 1 and the next message
    // to end tries again.
    if (gOpenVersionGift(this, Player().getInOtherLayer())) return;

    if (Player().getIsFirstShowDialyLayer() == 1) {
        CheckDailyBonus();
        Player().setIsFirstShowDialyLayer(0);
    }
}

void GameUI::CheckDailyBonus() { gDailyCheck(this); }

void GameUI::ShowBigFishComeMsg(const std::string& text, int, int, bool withIcon, int times) {
    Node* box = nullptr;
    if (withIcon) {
        box = Put(this, NewMultiplierTip(text, times), {getWidth() / 3, getHeight() * 0.3f}, kCentre, 10,
                  hud_tag::kMultiplierTip);
    } else {
        // The text is 295 wide in a box of 335, which leaves the padding of 20 on both sides.
        Node* label = NewText(text, kFontSize, 295);
        box = Put(this, GetDialogNode(335, PaddedHeight(label)), {kPadding, getHeight() / 2}, kMiddleLeft, 10,
                  hud_tag::kBigFishTip);
        Put(box, label, {kPadding, box->getHeight() / 2}, kMiddleLeft);
    }
    box->Run(Sequence(Delay(kTipSeconds), Call(this, &GameUI::BigFishTipCallBack)));
}

/// The multiplier's icon beside the text, and under it in grey the next one to unlock.
Node* GameUI::NewMultiplierTip(const std::string& text, int times) {
    constexpr int kWidth = 360;
    constexpr float kIconScale = 0.6f;
    constexpr float kIconX = 22;

    Node* icon = Scaled(Piece(mrFormat("times_icon_%d.png", times)), kIconScale);
    const float iconWidth = gGetScaleSize(icon).width;
    // The text gets what the scaled icon leaves: an icon 100 wide counts as 60, so 360 - 60 - 40 =
    // 260.
    Node* label = NewText(text, kFontSize, kWidth - iconWidth - 2 * kPadding);
    Node* box = GetDialogNode(kWidth, std::max(65, PaddedHeight(label)));
    const float height = box->getHeight();
    // The icon for ten sits in the middle because no further one follows; the others move up to
    // make room below.
    Put(box, icon, {kIconX, height * (times == kScoreTimesTen ? 0.5f : 0.73f)}, kMiddleLeft);
    Put(box, label, {kIconX + iconWidth + 4, height / 2}, kMiddleLeft);
    if (times == kScoreTimesTwo || times == kScoreTimesFive) {
        // Two is followed by five, and five by ten.
        Node* next = Frame(times == kScoreTimesTwo ? "times_icon_gray5.png" : "times_icon_gray10.png");
        Put(box, Scaled(next, kIconScale), {kIconX, height / 3.5f}, kMiddleLeft);
    }
    return box;
}

// Unlike TeachMessageCallback, this removes the box and opens nothing after it.
void GameUI::BigFishTipCallBack(Node* box) { box->RemoveFromParent(); }
