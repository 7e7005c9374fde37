#include "base/Log.h"
#include "core/EventManager.h"
#include "hud/GameUI.h"
#include "hud/Pieces.h"
#include "hud/TorpedoNode.h"
#include "scene/Rules.h"
#include "widgets/NumNode.h"

using namespace bottom_bar_tag;

namespace {

constexpr int kButtonLead = 15;

/// A bar's size, and the units of a layout that was drawn for a bar of 960 x 86.
struct Measures {
    explicit Measures(const Node* bar) : w(bar->getWidth()), h(bar->getHeight()), sx(w / 960), sy(h / 86) {}

    float w;
    float h;
    float sx;
    float sy;
};

/// A picture without which there is no bar. `complaint` is logged when it is missing.
Sprite* Required(const char* frame, const char* complaint) {
    Sprite* sprite = Frame(frame);
    if (!sprite) LogError("GameUI::CreateBottom():%s is null", complaint);
    return sprite;
}

void AddCashDisplay(Node* button, const Measures& bar, float displayHeight) {
    Node* icon = Piece("mall_buy_cash_icon.png");
    Node* plate = Put(button, Picture("bottom_cash_number_bg.png"),
                      {button->getWidth() / 2 + 12 * bar.sx, icon->getHeight() / 2}, kCentre, 0, kCashPlate);
    Put(button, icon, {0, 0}, kBottomLeft);
    if (!plate) return;

    const float fontSize = std::trunc(8 / (gStatic->getScreenW() / 1280)) * displayHeight / 320;
    const float drop = gStatic->getScreenH() > 600 ? 1 : 3;
    Put(plate,
        Label::New(GameUI::GetFormatCashMoney(Player().getCashNum()), "Verdana", fontSize, {55 * bar.sx, 20 * bar.sy}),
        {plate->getWidth() / 2 + 4 * bar.sx, -drop * bar.sy}, kBottomCentre, 0, kCashText);
}

}  // namespace

Node* GameUI::CreateBottom() {
    Sprite* background = Required("game_ui_bottom_bg.png", " bottom_bg");
    if (!background) return nullptr;

    Node* bar = Node::New(background->getContentSize());
    const auto [w, h, sx, sy] = Measures(bar);
    bar->setScale((gStatic->getScreenW() - 10) / w);
    Put(bar, background, {0, 0}, kBottomLeft);
    Put(bar, Frame("bottom_back_part.png"), {0.752f * w, h / 3}, kCentre, -2);

    counters_.boxLight = Put(bar, Piece("boxlight.png"), {-14 * sx, h / 1.35f}, kTopLeft, 10);
    counters_.boxLight->setVisible(false);
    counters_.boxLight->Run(Forever(Sequence(FadeTo(0.3f, 89), FadeIn(0.6f), Delay(0.1f))));

    counters_.autoGold = Put(
        bar,
        DigitLabel::New("59", "res/ui/font/countdown_number.png", static_cast<int>(24 * sx), static_cast<int>(18 * sy)),
        {225 * sx, h - 85 * sy}, kBottomLeft, 10);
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
    cannon_.home = {w / 1.97f, h / 4.5f};
    Put(bar, Frame(mrFormat("cannon_%d_1.png", level)), cannon_.home, kCentre, 6, kCannon);
    Put(bar, Frame(mrFormat("cannon_ice_%d_1.png", level)), cannon_.home, kCentre, 6, kIceCannon);

    const auto addLight = [&](const char* frame, int tag) {
        Node* light = Piece(frame);
        PulseLight(Put(bar, light, cannon_.home - Point{0, light->getHeight() / 1.4f}, kCentre, 0, tag));
    };
    addLight("normal_light.png", kNormalLight);
    addLight("ice_light.png", kIceLight);

    const auto addStepper = [&](const char* normal, const char* pressed, float x, int tag) {
        Button* button = Scaled(NewBarButton(kButtonLead, normal, pressed), 1.4f);
        if (Put(bar, button, {x, bar->getHeight() / 2}, kTopCentre, 2, tag)) button->setCheckTime(false);
    };
    addStepper("cannon_plus.png", "cannon_plus_down.png", w / 1.68f, kPlus);
    addStepper("cannon_minus.png", "cannon_minus_down.png", w / 2.37f, kMinus);
}

bool GameUI::AddPurse(Node* bar) {
    Sprite* foreground = Required("game_ui_bottom_fg.png", "bottom_fg");
    Sprite* pile = Required("bottom_coin_1_7.png", " gold_node");
    Sprite* row = Required("bottom_coin_2_7.png", " gold_node");
    if (!foreground || !pile || !row) return false;

    const auto [w, h, sx, sy] = Measures(bar);
    const int gold = std::min(gWholeGold(), kMostGoldShown);
    counters_.fullPilePosition = {8, foreground->getHeight() * 33 / 86 - 3};
    Put(bar, foreground, {0, 0}, kBottomLeft, 3);
    Put(bar, NumNode::New({184 * sx, 27 * sy}, 6, gold), {24 * sx, 5 * h / 110}, kBottomLeft, 4, kGoldCounter);
    Put(bar, pile, counters_.fullPilePosition, kBottomLeft, 1, kCoinPile);
    Put(bar, row, {250 * sx, h - 85 * sy}, kBottomLeft, 1, kCoinRow);
    return true;
}

void GameUI::AddShopButtons(Node* bar) {
    const auto [w, h, sx, sy] = Measures(bar);
    Put(bar, NewBarButton(kButtonLead, "duihuan.png", "duihuan_down.png"), {925 * sx, h - 77 * sy + 57 * sy / 2.6f},
        kCentre, 1, kExchange);
    Node* shop = Put(bar, NewBarButton(kButtonLead, "exchange.png", "exchange_down.png"),
                     {853 * sx, h - 83 * sy + 70 * sy / 2.6f}, kCentre, 4, kShop);
    if (shop) AddCashDisplay(shop, Measures(bar), getHeight());
    Put(bar, NewBarButton(kButtonLead, "lock_for_newtorpedo.png", ""), {w / 1.24f, h / 3.3f}, kCentre, 1, kTorpedoLock);
}

void GameUI::AddGauges(Node* bar) {
    for (const ScoreTimes times : {kScoreTimesOne, kScoreTimesTwo, kScoreTimesFive, kScoreTimesTen}) {
        TorpedoNode* gauge =
            Put(bar, TorpedoNode::New(times), {bar->getWidth() / 1.35f, bar->getHeight() / 1.4f}, kCentre, -1);
        if (!gauge) continue;

        torpedoes_.gauges.push_back(gauge);
        torpedoes_.current = gauge;
        AddToredoReady();
        Events().Register(kEventTorpedoReady, gauge, &TorpedoNode::EventCallback);
    }
    UpdateTorpedoNode();
}
