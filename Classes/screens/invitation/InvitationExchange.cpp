/*
 * Runs the invitation screen: it fetches the player's code and count, opens the popups that spend
 * invitations, and sends in a friend's code. Requests leave through Ask and return to
 * HttpCallBack, which passes them by tag to TakeAnswer or TakeFailure. Without a stored code they
 * form a chain of code, validation status and count; with one, the count is asked for at once.
 * Player() keeps the values, and ownCode_ and count_ are the screen's copies.
 */
#include "screens/invitation/InvitationExchange.h"

#include <cstdio>
#include <cstdlib>

#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "hud/PlayFlow.h"
#include "hud/gifts/UpdateBonus.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRBuffer.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncHttpResponse.h"
#include "platform/Host.h"
#include "screens/CodeField.h"
#include "screens/invitation/DollChoose.h"
#include "screens/invitation/InvitationDeal.h"

namespace {

// strtol leaves `end` at the start when it finds no number, so "12 left" passes, while "left" and
// an empty text do not.
bool StartsWithNumber(const std::string& text) {
    char* end = nullptr;
    static_cast<void>(std::strtol(text.c_str(), &end, 10));
    return end != text.c_str();
}

}  // namespace

bool InvitationExchange::Init(GameUI* hud) {
    Player().setInOtherLayer(true);
    InitScreen(hud);
    ownCode_ = Player().getInvitationCode();
    count_ = Player().getInvitationCout();

    // createItems draws count_, so that is read beforehand, and it makes the panel that the code
    // is put on. The code's spinner must also exist before showInvitationCode, which removes it.
    createItems();
    LoadingForInvitationCode();
    LoadingForValidate();
    if (ownCode_.empty()) {
        Ask(kRequestCreateCode);
    } else {
        showInvitationCode();
        updateCount();
    }
    return true;
}

void InvitationExchange::onEnter() {
    InvitationLayer::onEnter();
    // onExit clears this mark, so entering again has to restore it.
    Player().setInOtherLayer(true);
    Events().Post(kEventInvitationOpened, 0, this);
}

void InvitationExchange::onExit() {
    Player().setInOtherLayer(false);
    Events().Post(kEventInvitationClosed, 0, this);
    InvitationLayer::onExit();
}

bool InvitationExchange::ClickBack() {
    // First, since leaving clears the mark that a guide may be about to set.
    QuitCallback();
    if (fromGameUI_) gResumePlay(getGameUI());
    return true;
}

void InvitationExchange::ButtonCallBack(Node* button) {
    switch (button->getTag()) {
        case kGoldTag: Claim(kPrizeGold); break;
        case kDollTag: OpenPopup(DollChoose::New(kChoiceOfDolls, getGameUI(), this)); break;
        case kBigDollTag: OpenPopup(DollChoose::New(kChoiceOfBigDolls, getGameUI(), this)); break;
        case kCashTag: Claim(kPrizeCash); break;
        case kBackTag: ClickBack(); break;
        case kFieldTag:
            if (codeField_) codeField_->StartTyping();
            break;
        case kVerifyTag: Verify(); break;
        case kCopyTag:
            ShowMessageBox({}, Text("Copy Ok"));
            mrCallJavaSimple("CopyText", ownCode_);
            break;
        default: break;
    }
}

void InvitationExchange::Claim(int kind) {
    // A count equal to the price is enough. The copy in count_ is not lowered here, because a
    // granted claim closes this screen if it is open.
    if (count_ >= gPrizeOf(kind).cost) {
        OpenPopup(InvitationDeal::New(kind, getGameUI(), this));
    } else {
        Complain("error for deal");
    }
}

// A tap while a code is being checked is ignored, so one code is under way at a time. Without a
// field the player gets the same complaint as for an empty one.
void InvitationExchange::Verify() {
    if (!codeField_ || codeField_->getInput().empty()) {
        Complain("error for input");
    } else if (!validating_) {
        setValidating(true);
        Ask(kRequestValidate, codeField_->getInput());
    }
}

void InvitationExchange::setValidating(bool validating) {
    validating_ = validating;
    validateSpinner_->setVisible(validating);
}

void InvitationExchange::Ask(SocialRequestTag tag, const std::string& value) {
    gAskSocialServer(tag, this, &InvitationExchange::HttpCallBack, value);
}

void InvitationExchange::HttpCallBack(AsyncHttpResponse* response) {
    if (!IsPresent(response)) return;
    // Done for success and failure alike, so that the player can try again after a refusal.
    if (response->getTag() == kRequestValidate) setValidating(false);

    if (response->isSuccess()) {
        const MRBuffer* body = response->getBody();
        TakeAnswer(response->getTag(), body ? body->getData() : "");
    } else {
        TakeFailure(response->getTag(), response->getStatus() == kMRHttpOk);
    }
}

void InvitationExchange::TakeAnswer(int tag, const std::string& body) {
    switch (tag) {
        case kRequestCreateCode:
            ownCode_ = body;
            Player().setInvitationCode(ownCode_);
            showInvitationCode();
            checkNeedInput();
            break;
        case kRequestValidateStatus:
            Player().setNeedInput(body);
            updateCount();
            break;
        case kRequestInviteCount:
            // An answer that does not start with a number leaves the earlier count in place, and
            // that is stored and shown again.
            if (StartsWithNumber(body)) count_ = mrToInt(body);
            std::printf("count is %d\n", count_);
            Player().setInvitationCount(count_);
            showInvitationCount();
            break;
        case kRequestValidate:
            Player().setNeedInput(kCodeAccepted);
            GiveValidationGift();
            break;
        default: break;
    }
}

/// A request that was not `refused` did not get through.
void InvitationExchange::TakeFailure(int tag, bool refused) {
    const char* refusal = tag == kRequestValidate ? "error for validate" : "error for update";
    Complain(refused ? refusal : "error for connection");
    // The code's spinner would otherwise go on turning. The chain of requests ends here.
    if (tag == kRequestCreateCode) showInvitationCode();
}

void InvitationExchange::GiveValidationGift() {
    // Leaving first clears the mark for another layer, and getInOtherLayer() is read after that.
    if (isRunning()) QuitCallback();
    OpenPopup(UpdateBonus::New(getGameUI(), Player().getInOtherLayer(), kBonusValidated));
}
