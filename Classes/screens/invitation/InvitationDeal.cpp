/*
 * Shows one prize with its price, asks the server for it on OK, and hands it over when the answer
 * comes. On success Grant takes the invitations and gives gold, cash or a doll, and CloseScreens
 * then leaves. As a claim can outlast the popup, events keep exchange_ on the invitation screen
 * that is open.
 */
#include "screens/invitation/InvitationDeal.h"

#include "core/EventManager.h"
#include "data/SceneData.h"
#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/PlayFlow.h"
#include "mirel/http/AsyncHttpResponse.h"
#include "scene/GameLayer.h"
#include "screens/invitation/InvitationExchange.h"
#include "widgets/Shorthand.h"

namespace {

// Init and StopListening both walk this list, so what is registered is also unregistered.
constexpr EventType kHeardEvents[] = {kEventInvitationOpened, kEventInvitationClosed};
constexpr int kButtonLead = 11;
constexpr int kLightZ = -1;
constexpr float kDollStepSeconds = 0.5f;

}  // namespace

InvitationDeal::InvitationDeal() : InvitationLayer(kButtonLead) {}

bool InvitationDeal::Init(int kind, GameUI* hud, InvitationExchange* exchange) {
    InitScreen(hud);
    prize_ = gPrizeOf(kind);
    exchange_ = exchange;
    for (EventType type : kHeardEvents) Events().Register(type, this, &InvitationDeal::EventCallback);

    Node* frame = Add(this, Art("frame2"), {getWidth() / 2, getHeight() / 2.3f});
    const auto [w, h] = frame->getContentSize();
    Node* light = Add(frame, Art("light"), {w / 2, h / 1.05f}, kTopCentre);
    Add(light, NewPrizePicture(), light->getCentre());

    Node* caption = Add(frame, Caption("Cost Tips", 20), {w / 2, h / 2.6f});
    Add(caption, CostDigits(mrFormat("%02d", prize_.cost), 1.3f),
        {caption->getWidth() / 2.85f, caption->getHeight() / 2});
    Button* ok = NewButton("sureBn");
    Add(frame, ok, {w / 2, ok->getHeight()}, kCentre, kOkTag);
    LoadingForDeal();
    AddBackButton(kBackTag);
    return true;
}

Node* InvitationDeal::NewPrizePicture() const {
    return Art(prize_.picture + std::string(prize_.reward.doll != 0 ? "_normal" : ""));
}

void InvitationDeal::LoadingForDeal() {
    // The spinner must exist before setBusy, which uses it unchecked.
    spinner_ = Add(this, NewSpinner(1), getCentre());
    setBusy(false);
}

void InvitationDeal::setBusy(bool busy) {
    busy_ = busy;
    spinner_->setVisible(busy);
}

void InvitationDeal::onExit() {
    // While a claim is out the popup goes on listening, so that the answer finds the screen open
    // by then. HttpCallBack then does the unregistering.
    if (!busy_) StopListening();
    InvitationLayer::onExit();
}

void InvitationDeal::StopListening() {
    for (EventType type : kHeardEvents) Events().Unregister(type, this);
}

// A closing screen clears exchange_ only if it is the one held. If a second screen opens before
// the first reports its closing, the second stays.
void InvitationDeal::EventCallback(Event* event) {
    auto* screen = dynamic_cast<InvitationExchange*>(event->getObjValue());
    if (event->getType() == kEventInvitationOpened) {
        exchange_ = screen;
    } else if (exchange_ == screen) {
        exchange_ = nullptr;
    }
}

void InvitationDeal::ButtonCallBack(Node* button) {
    if (button->getTag() == kBackTag) {
        // Back works during a claim too, while a second OK is ignored until the answer is in.
        QuitCallback();
    } else if (!busy_) {
        setBusy(true);
        gAskSocialServer(kRequestGetReward, this, &InvitationDeal::HttpCallBack, prize_.rewardType);
    }
}

void InvitationDeal::HttpCallBack(AsyncHttpResponse* response) {
    if (!IsPresent(response) || response->getTag() != kRequestGetReward) return;
    // This comes before CloseScreens because onExit reads busy_: were it still set, the listeners
    // would stay registered.
    setBusy(false);
    if (!isRunning()) StopListening();

    if (response->isSuccess()) {
        Grant();
        CloseScreens();
    } else {
        // A failure with an HTTP OK status means that the server answered and refused. Other
        // statuses count as a lost connection.
        Complain(response->getStatus() == kMRHttpOk ? "error for deal" : "error for connection");
    }
}

void InvitationDeal::Grant() {
    // The price is taken from the count as it is now, which may have changed since OK was pressed.
    Player().setInvitationCount(Player().getInvitationCout() - prize_.cost);
    if (prize_.reward.gold != 0) {
        getGameUI()->getGameLayer()->AddMoney(getPosition(), static_cast<float>(prize_.reward.gold), false, 1);
    } else if (prize_.reward.cash != 0) {
        CashAction();
    } else {
        DollAction();
    }
}

void InvitationDeal::CloseScreens() {
    if (isRunning()) QuitCallback();
    if (InvitationExchange* exchange = exchange_; exchange && exchange->isRunning()) {
        exchange->QuitCallback();
        gShowOwedBigFishGuide(getGameUI());
    }
    getGameUI()->ShowBar();
}

void InvitationDeal::CashAction() {
    const Point from{getWidth() / 2, getGameUI()->getHeight() / 2 + 40};
    gFlyInCash(getGameUI(), prize_.reward.cash, {.from = from, .purseRight = getWidth()});
}

// The doll is promised before it flies and redeemed when it lands. Its picture hangs on the game's
// UI and not on this popup, which CloseScreens takes away right after.
void InvitationDeal::DollAction() {
    doll_ = Player().Promise(prize_.reward);
    Node* doll = Add(getGameUI(), NewPrizePicture(), getGameUI()->getCentre());
    Put(doll, Art("light"), doll->getCentre(), kCentre, kLightZ);
    doll->Run(Sequence(ScaleTo(kDollStepSeconds, 1.5f), Call(this, &InvitationDeal::DollAction2)));
}

void InvitationDeal::DollAction2(Node* doll) {
    doll->Run(Sequence(gSpinIntoPurse(kDollStepSeconds, getGameUI()->getWidth()),
                       Call(this, &InvitationDeal::DollActionCallBack), RemoveSelf()));
}

void InvitationDeal::DollActionCallBack() {
    Player().Redeem(doll_);
    if (Player().getDollGuide() == 0) getGameUI()->getGameLayer()->ShowDollTutorial();
}
