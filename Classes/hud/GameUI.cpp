#include "hud/GameUI.h"

#include "core/EventManager.h"
#include "hud/Pieces.h"
#include "scene/GameLayer.h"

namespace {

constexpr int kBottomBarZ = 10;

/// Tips that hang on a button of the bars leave with them, so that they do not float over a screen.
constexpr int kHangingTips[] = {hud_tag::kDollTip, hud_tag::kDiaryTip, hud_tag::kTorpedoTip};

}  // namespace

GameUI* GameUI::New(GameLayer* scene) {
    auto* hud = Create<GameUI>();
    return hud->Init(scene) ? hud : nullptr;
}

bool GameUI::Init(GameLayer* scene) {
    scene_ = scene;
    setContentSize(scene->getContentSize());

    Node* bottom = Put(this, CreateBottom(), {getWidth() / 2, 0}, kBottomCentre, kBottomBarZ, hud_tag::kBottomBar);
    if (!bottom) return false;
    cannon_.point = {getWidth() / 2, bottom->getY() + 10};
    GetCannon();
    UpdateLock();

    Put(this, CreateTop(), {0, getHeight()}, kTopLeft, 0, hud_tag::kTopBar);
    if (!gStatic->getFirstGame()) OpenMenu(true);

    Events().Register(kEventGameStateChanged, this, &GameUI::EventCallback);
    return true;
}

Node* GameUI::FindInBottomBar(int tag) const {
    const Node* bar = getBottomBar();
    return bar ? bar->getChildByTag(tag) : nullptr;
}

Node* GameUI::FindInTopBar(int tag) const {
    const Node* bar = getTopBar();
    return bar ? bar->getChildByTag(tag) : nullptr;
}

void GameUI::HideBar() {
    barsAway_ = true;
    ShowHangingTips(false);
    // The slides by their own heights clear the bars from a window up to the measured width. The bars are scaled to
    // the window's width, so a wider window draws them larger, and the slides grow with them.
    const float widening = gStatic->getWidening();
    if (Node* top = getTopBar()) top->Run(MoveBy(kBarSlideSeconds, {0, 5 * top->getHeight() * widening}));
    if (Node* bottom = getBottomBar())
        SlideBottomBar(MoveBy(kBarSlideSeconds, {0, -1.5f * bottom->getHeight() * widening}));
}

void GameUI::ShowBar() {
    barsAway_ = false;
    ShowHangingTips(true);
    if (Node* top = getTopBar()) top->Run(MoveTo(kBarSlideSeconds, {top->getX(), getHeight()}));
    if (Node* bottom = getBottomBar()) SlideBottomBar(MoveTo(kBarSlideSeconds, {bottom->getX(), 0}));
}

void GameUI::ShowHangingTips(bool shown) {
    for (const int tag : kHangingTips) {
        if (Node* tip = getChildByTag(tag)) tip->setVisible(shown);
    }
}

void GameUI::SlideBottomBar(Action move) {
    barsMoving_ = true;
    getBottomBar()->Run(Sequence(std::move(move), Call(this, &GameUI::MenuMoveCallback)));
}

void GameUI::ScaleNode(Node* node, float scale) { Scaled(node, scale); }

void GameUI::MakeCircle(Node* node, float divisor) {
    if (node) Put(node, Frame("circle.png"), {node->getWidth() / 2, node->getHeight() / divisor}, kCentre, -1);
}

Button* GameUI::NewBarButton(int lead, const std::string& normal, const std::string& pressed) {
    return FrameButton(normal, pressed, scene_->getTouchProity() - lead, this, &GameUI::ButtonCallback);
}
