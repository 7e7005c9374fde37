/*
 * Runs the menu from its pop-in to the handover. ButtonCallback serves the panel, while the start
 * button and the start event both lead to StartButtonCallback, which zooms and fades the menu out
 * before QuitAniCallback passes control on. Once leaving_ is set, further taps do nothing. The
 * player's in-other-layer flag is raised on entering the scene and lowered on the way out.
 */
#include "screens/menu/MainMenu.h"

#include "base/Log.h"
#include "core/EventManager.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"
#include "screens/menu/AboutMe.h"
#include "screens/menu/ExchangeNumberDialog.h"
#include "screens/menu/HelpInfoLayer.h"
#include "widgets/PopupLayer.h"
#include "widgets/Shorthand.h"

namespace {

constexpr float kPopInSeconds = 0.2f;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kLeaveScale = 3;

/// Hides a button and shows the one that lies in the same place.
void SwapFor(Node* button, int twinTag) {
    button->setVisible(false);
    if (Node* twin = button->getParent()->getChildByTag(twinTag)) twin->setVisible(true);
}

void FadeOutDescendants(const Node* node) {
    for (Node* child : node->getChildren()) {
        child->Run(FadeTo(kLeaveSeconds, 0));
        FadeOutDescendants(child);
    }
}

}  // namespace

MainMenu* MainMenu::New(MainMenuType type, GameUI* display) {
    return Open(Create<MainMenu>(type), kKeepPrevious, display);
}

bool MainMenu::Init(GameUI* display) {
    BaseLayer::Init(kNoMask, kSwallowTouches, kDesignSized);
    if (!display) {
        LogError("MainMenu::Init(): ui is null");
        return false;
    }
    display_ = display;
    if (!AddContents()) return false;
    Player().setInOtherLayer(true);

    // Read before it is zeroed, so that the pop-in ends at the scale BaseLayer::Init left.
    const float fullScale = getScale();
    setScale(0);
    Run(ScaleTo(kPopInSeconds, fullScale));
    return true;
}

void MainMenu::onEnter() {
    BaseLayer::onEnter();
    // Raised again although Init did so, because onExit lowers it and the menu may re-enter the
    // scene.
    Player().setInOtherLayer(true);
    Events().Register(kEventStartGame, this, &MainMenu::EventCallback);
}

void MainMenu::onExit() {
    Events().Unregister(kEventStartGame, this);
    Player().setInOtherLayer(false);
    BaseLayer::onExit();
}

void MainMenu::ButtonCallback(Node* sender) {
    if (leaving_) return;
    switch (const int tag = sender->getTag()) {
        case kOpenSettingsTag:
        case kCloseSettingsTag:
            SwapFor(sender, tag == kOpenSettingsTag ? kCloseSettingsTag : kOpenSettingsTag);
            if (Node* tray = sender->getParent()->getChildByTag(kSettingsTrayTag)) {
                tray->setVisible(tag == kOpenSettingsTag);
            }
            break;
        case kMusicOnTag:
            SwapFor(sender, kMusicOffTag);
            gStatic->setMusic(false);
            gStopMusic();
            break;
        case kMusicOffTag:
            SwapFor(sender, kMusicOnTag);
            gStatic->setMusic(true);
            gPlayBackgroundMusic();
            break;
        case kSoundOnTag:
            SwapFor(sender, kSoundOffTag);
            gStatic->setSound(false);
            break;
        case kSoundOffTag:
            SwapFor(sender, kSoundOnTag);
            gStatic->setSound(true);
            break;
        case kAboutTag: gOpenScreen(display_->getGameLayer(), AboutMe::New()); break;
        case kHelpTag: gOpenScreen(display_->getGameLayer(), HelpInfoLayer::New()); break;
        case kRedeemTag: gOpenScreen(getParent(), ExchangeNumberDialog::New()); break;
        case kQuitTag: ClickBack(); break;
        default: break;
    }
}

void MainMenu::StartButtonCallback(Object* /*sender*/) {
    if (leaving_) return;
    leaving_ = true;

    // A start during the 0.2 s pop-in would otherwise leave two scalings running against each
    // other. The zoom then goes from 1 to 3.
    StopAllActions();
    setScale(1);
    display_->getGameLayer()->StartGame();
    Run(Sequence(ScaleTo(kLeaveSeconds, kLeaveScale), Call(this, &MainMenu::QuitAniCallback)));
    // Lasts as long as the zoom, so the pieces have faded when QuitAniCallback removes the menu.
    FadeOutDescendants(this);
    if (type_ == kMainMenuContinue) gPlayEffect("enter_game.mp3");
}

void MainMenu::QuitAniCallback() {
    Player().setInOtherLayer(false);
    gStatic->PopLayer(this);
    // The first call to return true ends the chain, so the gift comes before the bonus, and play
    // resumes only when neither opened. With handOver_ false both are still tried, but play is not
    // resumed.
    if (!gOpenVersionGift(display_, false) && !gOpenDailyBonus(display_, true) && handOver_) gResumePlay(display_);
    RemoveFromParent();
}

bool MainMenu::ClickBack() {
    if (leaving_) return true;
    PopupLayer* question = PopupLayer::New(Text("Are you sure quit"), true, true, nullptr);
    if (gOpenScreen(getParent(), question)) question->SetOkCallback(this, &MainMenu::QuitOk);
    return true;
}

void MainMenu::QuitOk(Object* /*argument*/) { gStatic->QuitGame(); }

void MainMenu::EventCallback(Event* /*event*/) {
    // Set outside the leaving_ check: if the menu is already zooming out, QuitAniCallback still
    // sees it and does not resume play.
    handOver_ = false;
    StartButtonCallback(nullptr);
}
