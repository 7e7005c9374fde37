/*
 * Lays a code field and two buttons on a board hung from the top of the screen, and passes the
 * typed code to RequestRedeemCode. Field and buttons share ButtonCallback, which tells them apart
 * by tag. Init fails without the board or the field, so the callback uses codeField_ unchecked.
 * Sending closes the dialog without waiting for an answer.
 */
#include "screens/menu/ExchangeNumberDialog.h"

#include "screens/CodeField.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

bool ExchangeNumberDialog::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    Sprite* board = Put(this, Frame(Localized("exchange_code_back")), {getWidth() / 2, getHeight()}, kTopCentre);
    if (!board) return false;

    const Grid grid(board, {490, 281});
    const int priority = getTouchProity() - 1;
    codeField_ =
        CodeField::New(grid.Box(377, 48), grid.Y(30), priority, this, &ExchangeNumberDialog::ButtonCallback, kFieldTag);
    if (!codeField_) return false;
    codeField_->AddHint("Please input code", 30, codeField_->getContentSize(), Point{}, kBottomLeft);

    const auto button = [&](const std::string& stem) {
        return LocalizedButton(stem, priority, this, &ExchangeNumberDialog::ButtonCallback);
    };
    const float middle = board->getWidth() / 2;
    Put(board, codeField_, grid.FromTop(55, 174), kBottomLeft);
    Put(board, button("exchange_code_send"), {middle + grid.X(10), grid.Y(30)}, kBottomLeft, 0, kSendTag);
    Put(board, button("exchange_code_cancel"), {middle - grid.X(10), grid.Y(30)}, kBottomRight, 0, kCancelTag);
    return true;
}

void ExchangeNumberDialog::ButtonCallback(Node* sender) {
    // A tap that arrives after CloseSoon is dropped, so a quick second tap does not send the code
    // twice.
    if (isClosing()) return;
    switch (sender->getTag()) {
        case kSendTag:
            gStatic->RequestRedeemCode(codeField_->getInput());
            CloseSoon();
            break;
        case kCancelTag: CloseSoon(); break;
        case kFieldTag: codeField_->StartTyping(); break;
        default: break;
    }
}
