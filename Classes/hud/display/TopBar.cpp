/*
 * Builds the bar along the top of the screen. CreateTop makes the background, has AddExperience
 * put the experience bar and the level number on it, and then places it in a bar node together
 * with the menu, diary and gift buttons. If a picture or the progress bar can't be made, the
 * result is null and no bar node has been created yet. AddExperience leaves its two counters in
 * counters_ before it asks for their first update.
 */
#include "base/Log.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "widgets/Grid.h"
#include "widgets/WHProgressBar.h"

using namespace top_bar_tag;

namespace {

constexpr int kButtonLead = 14;
/// The bar's pictures have their natural size on a display of this width.
constexpr float kNaturalWidth = 1024;
constexpr float kGlowDivisor = 1.7f;

}  // namespace

Node* GameUI::CreateTop() {
    Node* background = Frame("level_bg.png");
    if (!background) {
        LogError("GameUI::CreateTop(): exp_bottom is null");
        return nullptr;
    }
    if (!AddExperience(background)) return nullptr;

    const float width = getWidth();
    const float height = background->getHeight();
    // Places are worked out in the HUD's own width and the pictures are scaled to fit it: a width
    // of 1024 gives 1, a width of 512 gives 0.5. The bar as a whole is scaled to the screen
    // separately.
    const float scale = width / kNaturalWidth;
    Node* bar = Scaled(Node::New({width, height}), gStatic->getScreenW() / width);
    Put(bar, Scaled(background, scale), {width / 2, height}, kTopCentre, 0, kBackground);

    const auto addButton = [&](const std::string& normal, const std::string& pressed, Point position, int tag) {
        return Put(bar, Scaled(NewBarButton(kButtonLead, normal, pressed), scale), position, kTopLeft, 0, tag);
    };
    const float menuY = height * 0.85f;
    const Point diaryPlace{width / 1.2f, menuY * 1.05f};
    addButton(Localized("drop_coin"), Localized("drop_coin_down"), {0, menuY}, kMenu);
    Button* diary = addButton("diary_normal.png", "diary_down.png", diaryPlace, kDiary);
    Button* hint = addButton("diary_hint.png", "diary_down.png", diaryPlace, kDiaryHint);
    Button* gifts = addButton(Localized("libao"), Localized("libao_down"), {width * 0.15f, diaryPlace.y}, kGiftPack);

    if (hint) {
        CentrePicture(hint);
        // The hint has the same place as the diary button, so it starts hidden.
        hint->setVisible(false);
    }
    for (Button* button : {diary, hint, gifts}) MakeCircle(button, kGlowDivisor);
    return bar;
}

bool GameUI::AddExperience(Node* background) {
    const Grid grid(background, {176, 37});

    Sprite* filling = Frame("level_bar.png");
    Sprite* cursor = Frame("level_shuxian.png");
    if (!filling || !cursor) {
        LogError("GameUI::CreateTop(): %s is null", filling ? "corner" : "bar_img");
        return false;
    }
    auto* experience = WHProgressBar::progressBarWithBgAndSize(filling->getContentSize(), nullptr, filling, cursor,
                                                               kProgressNoText, nullptr, Player().getTotalExp());
    if (!experience) {
        LogError("GameUI::CreateTop():bar is null");
        return false;
    }

    // The anchor is the top left corner, so adding the bar's own height puts its bottom edge at
    // grid.Y(5).
    counters_.experience =
        Put(background, experience, {grid.X(60), grid.Y(5) + experience->getHeight()}, kTopLeft, -1, kExperience);
    counters_.level = Put(background, DigitLabel::New("", "res/ui/level/level_number.png", 14, 18),
                          grid.FromTop(30, 16), kCentre, 10, kLevel);
    // The level label was created with an empty text, so it shows nothing until this first update.
    UpdateExp();
    UpdateLevel();
    return true;
}
