#pragma once

#include "screens/invitation/InvitationLayer.h"
#include "screens/invitation/Prizes.h"

class Event;
class InvitationExchange;

/// Asks whether to spend invitations on one prize, and claims it from the server. Closing the popup does not cancel a
/// claim: the answer still grants the prize, and closes whichever invitation screen is open by then.
class InvitationDeal : public InvitationLayer {
public:
    InvitationDeal();

    static InvitationDeal* New(int kind, GameUI* hud, InvitationExchange* exchange) {
        return Open(Create<InvitationDeal>(), kKeepPrevious, kind, hud, exchange);
    }
    bool Init(int kind, GameUI* hud, InvitationExchange* exchange);

    void ButtonCallBack(Node* button) override;
    void HttpCallBack(AsyncHttpResponse* response);
    void EventCallback(Event* event);
    void onExit() override;

private:
    enum Tag { kOkTag = 1, kBackTag };

    Node* NewPrizePicture() const;
    void LoadingForDeal();
    void setBusy(bool busy);
    void StopListening();

    void Grant();
    void CloseScreens();
    void CashAction();
    void DollAction();
    void DollAction2(Node* doll);
    void DollActionCallBack();

    InvitationPrize prize_{};
    RewardTicket doll_{};                ///< promised while it flies
    Weak<InvitationExchange> exchange_;  ///< the open invitation screen; null while there is none
    Node* spinner_ = nullptr;
    bool busy_ = false;  ///< a claim awaits its answer
};
