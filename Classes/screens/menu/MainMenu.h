#pragma once

#include <string>
#include <vector>

#include "core/BaseLayer.h"
#include "widgets/Button.h"
#include "widgets/PooledParticle.h"

class Event;
class GameUI;

enum MainMenuType : int { kMainMenuStart, kMainMenuContinue };

/// The start menu and the pause menu: the logo, a round panel of buttons, and the player's wealth raining down behind
/// them. Its big button hands the game over to a gift, to the daily bonus or straight to the player.
class MainMenu : public BaseLayer {
public:
    explicit MainMenu(MainMenuType type) : type_(type) {}

    /// Slides the bars away itself. Null without a display or without the panel's picture.
    static MainMenu* New(MainMenuType type, GameUI* display);
    bool Init(GameUI* display);

    MainMenuType getType() const { return type_; }

    void ButtonCallback(Node* sender);
    void StartButtonCallback(Object* sender);
    /// Asks whether to quit.
    bool ClickBack() override;
    void QuitOk(Object* argument);

    void onEnter() override;
    void onExit() override;

private:
    enum Tag {
        kOpenSettingsTag = 10,
        kCloseSettingsTag = 11,
        kStartTag = 12,
        kSettingsTrayTag = 13,
        kMusicOnTag = 14,
        kMusicOffTag = 15,
        kSoundOnTag = 16,
        kSoundOffTag = 17,
        kAboutTag = 18,
        kRedeemTag = 24,
        kQuitTag = 29,
        kHelpTag = 30,
    };

    static constexpr int kButtonLead = 8;

    bool AddContents();
    void AddLogo();
    void AddCoinJar(const Node* panel);
    void AddAboutButton();
    Node* MakeMain();
    Node* MakeStartButton();
    Node* MakeSettingsTray();
    Button* MakeButton(const std::string& normal, const std::string& pressed = {});

    void QuitAniCallback();
    void EventCallback(Event* event);

    MainMenuType type_;
    GameUI* display_ = nullptr;  ///< outlives every menu
    std::vector<PooledParticle> logoParticles_;
    bool handOver_ = true;  ///< false when the host starts the game to show a page of its choice
    bool leaving_ = false;
};
