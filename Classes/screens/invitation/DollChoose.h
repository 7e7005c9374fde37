#pragma once

#include <map>

#include "screens/invitation/InvitationLayer.h"

class InvitationExchange;

/// Lets the player pick one of four dolls, and then gives way to the claim for it.
class DollChoose : public InvitationLayer {
public:
    DollChoose();

    /// `kind` is `kChoiceOfDolls` or `kChoiceOfBigDolls`.
    static DollChoose* New(int kind, GameUI* hud, InvitationExchange* exchange) {
        return Open(Create<DollChoose>(), kKeepPrevious, kind, hud, exchange);
    }
    bool Init(int kind, GameUI* hud, InvitationExchange* exchange);

    void ButtonCallBack(Node* button) override;

private:
    /// A doll's button has the doll's kind as its tag.
    enum Tag { kOkTag = 1, kBackTag };

    void AddDoll(Node* frame, int kind, int column);
    void Select(const Node* button);
    void Confirm();

    Weak<InvitationExchange> exchange_;
    std::map<int, Node*> colouredDolls_;  ///< by kind; each covers its grey twin while it is selected
    Node* mark_ = nullptr;
    int selected_ = 0;
};
