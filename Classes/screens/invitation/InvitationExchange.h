#pragma once

#include <string>

#include "screens/invitation/InvitationLayer.h"
#include "screens/invitation/SocialServer.h"

class CodeField;

/// The invitation screen: the player's own code, the invitations counted for it, the four rewards that they buy, and a
/// field for a friend's code until one has been accepted. It posts `kEventInvitationOpened` and
/// `kEventInvitationClosed` with itself as the object. Answers that come after it has closed still take effect.
class InvitationExchange : public InvitationLayer {
public:
    explicit InvitationExchange(bool fromGameUI) : InvitationLayer(kButtonLead), fromGameUI_(fromGameUI) {}

    /// With `fromGameUI` the screen hands the scene back to the player when it is closed.
    static InvitationExchange* New(GameUI* hud, bool fromGameUI) {
        return Open(Create<InvitationExchange>(fromGameUI), kKeepPrevious, hud);
    }
    bool Init(GameUI* hud);

    void ButtonCallBack(Node* button) override;
    void HttpCallBack(AsyncHttpResponse* response);
    bool ClickBack() override;
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kButtonLead = 10;
    enum Tag { kGoldTag = 1, kDollTag, kBigDollTag, kCashTag, kBackTag, kFieldTag, kVerifyTag, kCopyTag };

    // The layout.
    void createItems();
    void AddRewardTile(int tag, int cost);
    void AddFriendSection(Node* title);
    void LoadingForInvitationCode();
    void LoadingForValidate();
    void showInvitationCode();
    void showInvitationCount();

    void Claim(int kind);
    void Verify();
    void setValidating(bool validating);

    // The server.
    void Ask(SocialRequestTag tag, const std::string& value = {});
    void checkNeedInput() { Ask(kRequestValidateStatus); }
    void updateCount() { Ask(kRequestInviteCount); }
    void TakeAnswer(int tag, const std::string& body);
    void TakeFailure(int tag, bool refused);
    void GiveValidationGift();

    bool fromGameUI_;
    bool validating_ = false;
    std::string ownCode_;
    int count_ = 0;

    Node* panel_ = nullptr;
    DigitLabel* countLabel_ = nullptr;
    CodeField* codeField_ = nullptr;  ///< null once a friend's code has been accepted
    Node* codeSpinner_ = nullptr;     ///< null once the code is shown
    Node* validateSpinner_ = nullptr;
};
