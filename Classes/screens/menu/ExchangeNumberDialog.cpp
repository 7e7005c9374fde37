#include "screens/menu/ExchangeNumberDialog.h"

#include "nodes/TextField.h"
#include "screens/Grid.h"
#include "widgets/ClippingNode.h"
#include "widgets/Shorthand.h"

namespace {

constexpr Color kHintColor{128, 118, 100};

}  // namespace

bool ExchangeNumberDialog::Init() {
    BaseLayer::Init(true, true, true);
    Sprite* board = Put(this, Frame(Localized("exchange_code_back")), {getWidth() / 2, getHeight()}, kTopCentre);
    if (!board) return false;

    const Grid grid(board, {490, 281});
    Node* inputArea = MakeInputArea(grid.Box(377, 48), grid.Y(30));
    if (!inputArea) return false;

    const auto button = [this](const std::string& stem) {
        return FrameButton(Localized(stem), Localized(stem + "_down"), getTouchProity() - 1, this,
                           &ExchangeNumberDialog::ButtonCallback);
    };
    const float middle = board->getWidth() / 2;
    Put(board, inputArea, grid.FromTop(55, 174), kBottomLeft);
    Put(board, button("exchange_code_send"), {middle + grid.X(10), grid.X(30)}, kBottomLeft, 0, kSendTag);
    Put(board, button("exchange_code_cancel"), {middle - grid.X(10), grid.X(30)}, kBottomRight, 0, kCancelTag);
    return true;
}

Node* ExchangeNumberDialog::MakeInputArea(Size size, float fontSize) {
    codeField_ = TextField::New("", "default", fontSize);
    inputHint_ = SystemLabel(Text("Please input code"), kPlainFont, 30, kHintColor, {size.width, 0}, TextAlign::kLeft);
    Button* field = Button::spriteWithNode(getTouchProity() - 1, codeField_, nullptr, this,
                                           &ExchangeNumberDialog::ButtonCallback, kUnguarded);
    if (!field || !inputHint_) return nullptr;
    field->setTouchRect({{}, size});

    Node* area = ClippingNode::New(size);
    Put(area, field, {}, kBottomLeft, 0, kFieldTag);
    Put(area, inputHint_, {}, kBottomLeft);
    return area;
}

void ExchangeNumberDialog::ButtonCallback(Node* sender) {
    if (isClosing()) return;
    switch (sender->getTag()) {
        case kSendTag:
            gStatic->RequestRedeemCode(codeField_->getInput());
            CloseSoon();
            break;
        case kCancelTag: CloseSoon(); break;
        case kFieldTag:
            codeField_->OpenKeyboard();
            inputHint_->setVisible(false);
            break;
        default: break;
    }
}
