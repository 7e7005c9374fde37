#include "playing/Monkey.h"

#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "playing/Sight.h"
#include "stage/Search.h"
#include "stage/Stage.h"
#include "widgets/WHLayer.h"

namespace playtest {
namespace {

constexpr std::pair<const char*, const char*> kHostCommands[] = {
    {"HideBar", ""},
    {"ShowBar", ""},
    {"SensorEventGravity", "[9.8,0]"},
    {"SensorEventGravity", "[-4,8]"},
    {"UpdateResult", R"([3,"",""])"},
    {"AddCash", "[70]"},
    {"AddGold", ""},
    {"SMSAddCash", "[150]"},
    {"AddFreeCash", "[5]"},
    {"ShowAdsOk", ""},
    {"SaveSetting", ""},
    {"AddAward", R"(["coins",900])"},
    {"AddAward", R"(["doll_0",3])"},
    {"AddAward", R"(["cash",20])"},
    {"AddAward", R"(["cannon",1])"},
    {"AddAward", R"(["haiwang",1])"},
    {"AddAward", R"(["c_90001",1])"},
    {"ShowLoading", ""},
    {"JumpPage", R"(["shop?index=1"])"},
    {"JumpPage", R"(["shop"])"},
    {"JumpPage", R"(["diary"])"},
    {"JumpPage", R"(["collect"])"},
    {"JumpPage", R"(["social"])"},
    {"JumpPage", R"(["adswall"])"},
    {"SaveSMSOrder", R"(["order"])"},
    {"DelSMSOrder", R"(["order"])"},
    {"BuyAddonCallback", ""},
    {"GetOrderInfo", ""},
};

}  // namespace

std::string Monkey::Play(double seconds) {
    const double end = stage_.clock.getSeconds() + seconds;
    while (stage_.clock.getSeconds() < end) {
        Move();
        stage_.Wait(Roll(18) * Stage::kFrame);
        if (!stage_.isRunning()) return "the game ended";
        if (gStatic && (Player().getGoldNum() < 0 || Player().getCashNum() < 0)) return "the player is in debt";
    }
    return {};
}

void Monkey::Move() {
    const int roll = Roll(100);
    if (roll < 10 || IsAskingToQuit()) {
        stage_.PressBack();
    } else if (roll < 13) {
        SendHostCommand();
    } else if (roll < 25) {
        const Point from = Anywhere();
        stage_.Drag(from, Anywhere(), 0.1);
    } else {
        stage_.Tap(roll < 60 ? OnSomeButton() : Anywhere());
    }
}

void Monkey::SendHostCommand() {
    const auto& [command, argument] = kHostCommands[Roll(std::size(kHostCommands))];
    HSStatic::CallMainThread(command, argument);
    stage_.Step();
}

Point Monkey::Anywhere() {
    const int x = Roll(static_cast<int>(stage_.getSize().width));
    return {x, Roll(static_cast<int>(stage_.getSize().height))};
}

Point Monkey::OnSomeButton() {
    const std::vector<WHLayer*> buttons = FindVisible<WHLayer>();
    return buttons.empty() ? Anywhere() : MiddleOf(buttons[Roll(static_cast<int>(buttons.size()))]);
}

}  // namespace playtest
