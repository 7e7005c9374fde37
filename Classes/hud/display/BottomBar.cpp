/*
 * Builds the bottom bar of the display with its cannons, purse, shop buttons and torpedo gauges.
 * CreateBottom makes the bar and hands it to the Add methods, which place their parts in the bar's
 * own unscaled units. Later updates reach the parts by tag, as with the coin pile, or through kept
 * pointers such as counters_.boxLight. A missing background or purse picture ends the build with
 * null, while a gauge that cannot be made is passed over.
 */
#include "base/Log.h"
#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/TorpedoNode.h"
#include "scene/Rules.h"
#include "widgets/Grid.h"
#include "widgets/NumNode.h"

using namespace bottom_bar_tag;

namespace {

constexpr int kButtonLead = 15;
// Places given to the bar's grid are measured on a drawing of this size.
constexpr Size kBarDrawing{960, 86};

/// A picture without which there is no bar. `complaint` is logged when it is missing.
Sprite* Required(const char* frame, const char* complaint) {
    Sprite* sprite = Frame(frame);
    if (!sprite) LogError("GameUI::CreateBottom():%s is null", complaint);
    return sprite;
}

// Puts the cash icon and the number plate on the shop button. UpdateCashNum later finds the number
// by going from the button to kCashPlate and then to kCashText, so this nesting has to stay.
// Without a plate the icon stands alone.
void AddCashDisplay(Node* button, const Grid& grid, float displayHeight) {
    Node* icon = Piece("mall_buy_cash_icon.png");
    Node* plate = Put(button, Picture("bottom_cash_number_bg.png"),
                      {button->getWidth() / 2 + grid.X(12), icon->getHeight() / 2}, kCentre, 0, kCashPlate);
    Put(button, icon, {0, 0}, kBottomLeft);
    if (!plate) return;

    // The size shrinks as the screen gets wider and is cut to a whole number before it is scaled:
    // a screen 1280 wide gives 8, one 2560 wide gives 4. With a display 640 high these become 16
    // and 8.
    const float fontSize = std::trunc(8 / (gStatic->getScreenW() / 1280)) * displayHeight / 320;
    // The number hangs slightly below the plate's bottom edge, and further on screens no higher
    // than 600.
    const float drop = gStatic->getScreenH() > 600 ? 1 : 3;
    Put(plate, Label::New(GameUI::GetFormatCashMoney(Player().getCashNum()), "Verdana", fontSize, grid.Box(55, 20)),
        {plate->getWidth() / 2 + grid.X(4), grid.Y(-drop)}, kBottomCentre, 0, kCashText);
}

}  // namespace

Node* GameUI::CreateBottom() {
    Sprite* background = Required("game_ui_bottom_bg.png", " bottom_bg");
    if (!background) return nullptr;

    Node* bar = Node::New(background->getContentSize());
    const auto [w, h] = bar->getContentSize();
    const Grid grid(bar, kBarDrawing);
    // Fits the bar to the screen's width less 10. A bar 960 wide on a screen 1280 wide is scaled
    // by 1270 / 960, about 1.32, and its height grows with it.
    bar->setScale((gStatic->getScreenW() - 10) / w);
    Put(bar, background, {0, 0}, kBottomLeft);
    Put(bar, Frame("bottom_back_part.png"), {0.752f * w, h / 3}, kCentre, -2);

    counters_.boxLight = Put(bar, Piece("boxlight.png"), {grid.X(-14), h / 1.35f}, kTopLeft, 10);
    counters_.boxLight->setVisible(false);
    // The pulse runs even while the light is hidden, so ShowBoxLight has just the visibility to
    // switch.
    counters_.boxLight->Run(Forever(Sequence(FadeTo(0.3f, 89), FadeIn(0.6f), Delay(0.1f))));

    counters_.autoGold = Put(bar, Digits("59", "res/ui/font/countdown_number.png", grid.Box(24, 18)),
                             grid.FromTop(225, 85), kBottomLeft, 10);
    if (counters_.autoGold) counters_.autoGold->setVisible(false);

    AddCannons(bar);
    if (!AddPurse(bar)) return nullptr;
    AddShopButtons(bar);
    AddGauges(bar);
    return bar;
}

void GameUI::AddCannons(Node* bar) {
    const float w = bar->getWidth();
    const float h = bar->getHeight();
    const int level = Player().getCannonLevel();
    // The cannons' resting place. StopCannon puts a cannon back here, and the lights are set out
    // from it.
    cannon_.home = {w / 1.97f, h / 4.5f};
    // Both cannons stand on the same spot, and GetCannon decides which of them is seen.
    Put(bar, Frame(mrFormat("cannon_%d_1.png", level)), cannon_.home, kCentre, 6, kCannon);
    Put(bar, Frame(mrFormat("cannon_ice_%d_1.png", level)), cannon_.home, kCentre, 6, kIceCannon);

    const auto addLight = [&](const char* frame, int tag) {
        Node* light = Piece(frame);
        // The light starts below the cannon's home, and this first pulse sets off the endless
        // climb in LightMove.
        PulseLight(Put(bar, light, cannon_.home - Point{0, light->getHeight() / 1.4f}, kCentre, 0, tag));
    };
    addLight("normal_light.png", kNormalLight);
    addLight("ice_light.png", kIceLight);

    const auto addStepper = [&](const char* normal, const char* pressed, float x, int tag) {
        Button* button = Scaled(NewBarButton(kButtonLead, normal, pressed), 1.4f);
        if (Put(bar, button, {x, bar->getHeight() / 2}, kTopCentre, 2, tag)) button->setCheckTime(false);
    };
    // The steppers stand on either side of the cannon: on a bar 960 wide, plus is at about 571,
    // the cannon at 487 and minus at 405.
    addStepper("cannon_plus.png", "cannon_plus_down.png", w / 1.68f, kPlus);
    addStepper("cannon_minus.png", "cannon_minus_down.png", w / 2.37f, kMinus);
}

bool GameUI::AddPurse(Node* bar) {
    Sprite* foreground = Required("game_ui_bottom_fg.png", "bottom_fg");
    Sprite* pile = Required("bottom_coin_1_7.png", " gold_node");
    Sprite* row = Required("bottom_coin_2_7.png", " gold_node");
    // The three pictures are checked before one is put on the bar, so the purse is either whole or
    // absent.
    if (!foreground || !pile || !row) return false;

    const Grid grid(bar, kBarDrawing);
    const int gold = std::min(gWholeGold(), kMostGoldShown);
    // Where the pile stands when it is full; UpdateLotGoldPos takes a share of this height. A
    // foreground 86 high gives 33 - 3 = 30.
    counters_.fullPilePosition = {8, foreground->getHeight() * 33 / 86 - 3};
    Put(bar, foreground, {0, 0}, kBottomLeft, 3);
    Put(bar, NumNode::New(grid.Box(184, 27), 6, gold), {grid.X(24), 5 * bar->getHeight() / 110}, kBottomLeft, 4,
        kGoldCounter);
    // The pile and the row lie at z 1 under the foreground at z 3, which covers the pile as it
    // sinks.
    Put(bar, pile, counters_.fullPilePosition, kBottomLeft, 1, kCoinPile);
    Put(bar, row, grid.FromTop(250, 85), kBottomLeft, 1, kCoinRow);
    return true;
}

void GameUI::AddShopButtons(Node* bar) {
    const auto [w, h] = bar->getContentSize();
    const Grid grid(bar, kBarDrawing);
    Put(bar, NewBarButton(kButtonLead, "duihuan.png", "duihuan_down.png"),
        {grid.X(925), h - grid.Y(77) + grid.Y(57) / 2.6f}, kCentre, 1, kExchange);
    Node* shop = Put(bar, NewBarButton(kButtonLead, "exchange.png", "exchange_down.png"),
                     {grid.X(853), h - grid.Y(83) + grid.Y(70) / 2.6f}, kCentre, 4, kShop);
    if (shop) AddCashDisplay(shop, grid, getHeight());
    // UpdateLock hides this once a torpedo item is collected; until then a press opens the
    // torpedo's recipe.
    Put(bar, NewBarButton(kButtonLead, "lock_for_newtorpedo.png", ""), {w / 1.24f, h / 3.3f}, kCentre, 1, kTorpedoLock);
}

void GameUI::AddGauges(Node* bar) {
    // One gauge for each multiplier, all on the same spot behind the bar's other parts.
    for (const ScoreTimes times : {kScoreTimesOne, kScoreTimesTwo, kScoreTimesFive, kScoreTimesTen}) {
        TorpedoNode* gauge =
            Put(bar, TorpedoNode::New(times), {bar->getWidth() / 1.35f, bar->getHeight() / 1.4f}, kCentre, -1);
        if (!gauge) continue;

        torpedoes_.gauges.push_back(gauge);
        // Set before AddToredoReady, so that during the call the new gauge is the current one.
        // After the loop the last gauge made stays current until something changes it, and
        // UpdateTorpedoNode runs when the list is complete.
        torpedoes_.current = gauge;
        AddToredoReady();
        Events().Register(kEventTorpedoReady, gauge, &TorpedoNode::EventCallback);
    }
    UpdateTorpedoNode();
}
