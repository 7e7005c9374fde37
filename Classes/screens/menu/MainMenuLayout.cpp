/*
 * Lays out the start screen: the logo with its bubbles, the round panel of buttons, the coin jar
 * and the about button. AddContents runs the steps, and the panel comes first because the jar is
 * aimed by its position and scale. Panel pieces are placed on a drawing grid, so their coordinates
 * follow the size of the loaded picture. Tags set the buttons apart, since nearly all of them
 * share ButtonCallback. Only a missing panel makes the menu fail; a missing logo or about button
 * is passed over.
 */
#include "screens/menu/MainMenu.h"

#include "base/Log.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "screens/menu/DropCoinLayer.h"
#include "widgets/Grid.h"

namespace {

enum MenuZ { kLogoZ = 1, kJarZ = 1, kCounterZ = 2, kPanelZ = 3, kAboutZ = 3 };
enum PanelZ { kRimZ = 0, kTrayZ = 1, kHubZ = 10 };

constexpr float kContentScale = 0.9f;
constexpr Size kPanelDrawing{203, 211};
constexpr float kTrayTilt = 32;

/// The picture of the big button with its caption.
Node* StartFace(const std::string& picture, const std::string& caption) {
    Sprite* face = Frame(picture);
    // The caption sits 25 units above the middle of the picture. It is a child of the picture, so
    // it moves and scales with it.
    if (face) Put(face, Frame(Localized(caption)), face->getCentre() + Point{0, 25});
    return face;
}

}  // namespace

bool MainMenu::AddContents() {
    Node* panel = MakeMain();
    if (!panel) return false;
    panel->setScale(kContentScale);

    AddLogo();
    // The offset is taken from the scaled height, so the scale has to be set before this line. A
    // panel 400 units high at 0.9 measures 360 and has its centre 90 below that of the menu.
    Put(this, panel, getCentre() - Point{0, gGetScaleSize(panel).height / 4}, kCentre, kPanelZ);
    AddCoinJar(panel);
    AddAboutButton();
    return true;
}

void MainMenu::AddLogo() {
    Sprite* logo = Frame(Localized("start_logo"));
    if (!logo) return;
    logo->setScale(kContentScale);

    int z = 0;
    for (const Point spring : {Point{73, 93}, Point{309, 94}}) {
        // The handle stays in logoParticles_ while the logo gets only the node behind it. The
        // reference serves this pass of the loop alone, as the next emplace_back may move the
        // elements.
        const PooledParticle& bubbles = logoParticles_.emplace_back("res/particle/logo_pao.plist");
        // The springs are measured from the top of the logo, and nodes count from the bottom,
        // hence the subtraction. On a logo 200 units high the first spring, at 93, lands at 107.
        Put(logo, bubbles.get(), {spring.x, logo->getHeight() - spring.y}, kCentre, z++);
    }
    Put(this, logo, getCentre() + Point{0, gGetScaleSize(logo).height / 3.5f}, kCentre, kLogoZ);
}

void MainMenu::AddCoinJar(const Node* panel) {
    // The panel must already be in place, because its position is read here. With a height of 422
    // the offset is 211 - 202, which puts the hub 9 units above the panel's centre.
    const Point hub = panel->getPosition() + Point{0, panel->getHeight() * (0.5f - 202.f / 422)};
    auto* jar = DropCoinLayer::New(hub, panel->getContentSize(), panel->getScale(), gWindowInDesignUnits());
    Put(this, jar, {}, kBottomLeft, kJarZ)->MakeNumberItem(this, kCounterZ);
}

void MainMenu::AddAboutButton() {
    Button* about = MakeButton("about_us.png", "about_us_down.png");
    if (!about) return;
    // What of the window lies left of the menu, in the menu's own units.
    const float margin = (gStatic->getScreenW() - gGetScaleSize(this).width) / 2 / getScaleX();
    // A window of 1200 around a menu 1024 wide at scale 1 leaves a margin of 88, so x is -78 plus
    // half the button's width. The button thus keeps to the window's edge and not to the menu's.
    // The top edge rises 3 units above the menu for a button 77 high.
    const Point corner{10 - margin + about->getWidth() / 2, getHeight() + 3 * about->getHeight() / 77};
    Put(this, about, corner, kTopLeft, kAboutZ, kAboutTag);
    // The button only ever grows: a menu 1536 wide makes it 1.5 times as large, and one below 1024
    // leaves it alone.
    if (getWidth() >= 1024) GameUI::ScaleNode(about, getWidth() / 1024);
}

Node* MainMenu::MakeMain() {
    Sprite* panel = Frame("start_bg.png");
    if (!panel) {
        LogError("MainMenu::MakeMain():node is null");
        return nullptr;
    }
    const Grid grid(panel, kPanelDrawing);
    Button* closeSettings = MakeButton("shezhi_down.png");
    Button* redeem = Scaled(MakeButton("reward.png", "reward_down.png"), 1.1f);
    Button* quit = MakeButton(Localized("message_buy_quit"), Localized("message_buy_quit_down"));
    Button* help = MakeButton("message_buy_help.png", "message_buy_help_down.png");
    // This button shares its place with the one that opens the settings. It starts hidden because
    // the tray starts hidden too, and the two must agree.
    if (closeSettings) closeSettings->setVisible(false);

    Put(panel, MakeStartButton(), {}, kBottomLeft, kHubZ, kStartTag);
    Put(panel, MakeButton("shezhi.png"), grid.FromTop(12, 132), kBottomLeft, kHubZ, kOpenSettingsTag);
    Put(panel, closeSettings, grid.FromTop(12, 132), kBottomLeft, kHubZ, kCloseSettingsTag);
    Put(panel, redeem, grid.FromTop(134.5f, 168), kCentre, kRimZ, kRedeemTag);
    Put(panel, quit, grid.FromTop(145, 130), kBottomLeft, kRimZ, kQuitTag);
    Put(panel, help, grid.FromTop(kPanelDrawing.width / 2.6f, 168), kCentre, kRimZ, kHelpTag);
    // The tray's order lies between the rim buttons at 0 and the hub buttons at 10, so it covers
    // the former and passes beneath the latter.
    Put(panel, MakeSettingsTray(), grid.FromBottom(55, 65), kBottomRight, kTrayZ, kSettingsTrayTag);

    display_->HideBar();
    return panel;
}

Node* MainMenu::MakeStartButton() {
    // The caption is a key and not a file name: StartFace localizes it, after "_down" has been
    // added for the pressed face.
    const std::string caption = type_ == kMainMenuContinue ? "continue_btn" : "start_game_btn";
    Button* button = Button::spriteWithNode(getTouchProity() - kButtonLead, StartFace("start_bg_center.png", caption),
                                            StartFace("start_bg_center_down.png", caption + "_down"), this,
                                            &MainMenu::StartButtonCallback, kUnguarded);
    if (!button) return nullptr;
    // Its picture is as large as the panel, and transparent but for the hub.
    const Grid grid(button, kPanelDrawing);
    // Without this rectangle the transparent part would take touches meant for the buttons around
    // the hub. It is 67 wide from 68 on, so its middle is at 101.5, half of the drawing's 203.
    button->setTouchRect({grid.FromTop(68, 128), grid.Box(67, 65)});
    return button;
}

Node* MainMenu::MakeSettingsTray() {
    Sprite* tray = Frame("start_bg_2.png");
    if (!tray) return nullptr;
    // The tray is turned by -32 degrees and each switch on it by +32, so the switches stand
    // upright although they turn with their parent.
    tray->setRotation(-kTrayTilt);
    tray->setVisible(false);

    const auto addSwitch = [&](const char* picture, Point socket, Tag tag, bool shown) {
        Button* button = Put(tray, MakeButton(picture), socket, kCentre, kTrayZ, tag);
        if (!button) return;
        button->setRotation(kTrayTilt);
        button->setVisible(shown);
    };
    const Grid grid(tray, {69, 91});
    // The on and off pictures of a setting lie in the same socket, and the stored setting shows
    // one of them. With music on, kMusicOnTag is visible and kMusicOffTag hidden; changing the
    // setting has to swap both.
    addSwitch("music_on.png", grid.FromTop(29, 14), kMusicOnTag, gStatic->getMusic());
    addSwitch("music_off.png", grid.FromTop(29, 14), kMusicOffTag, !gStatic->getMusic());
    addSwitch("sound_on.png", grid.FromTop(16, 54), kSoundOnTag, gStatic->getSound());
    addSwitch("sound_off.png", grid.FromTop(16, 54), kSoundOffTag, !gStatic->getSound());
    return tray;
}

Button* MainMenu::MakeButton(const std::string& normal, const std::string& pressed) {
    return FrameButton(normal, pressed, getTouchProity() - kButtonLead, this, &MainMenu::ButtonCallback);
}
