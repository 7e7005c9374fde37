/*
 * Builds a board with a title, a scrolling message and two buttons, all placed in proportion to
 * the picture that was loaded. New runs Init and returns the dialog without pushing or attaching
 * it. Both buttons end in ButtonCallback, which tells them apart by tag.
 */
#include "core/GameUpdateDialog.h"

#include <algorithm>
#include <cmath>

#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "platform/Director.h"
#include "widgets/ScrollView.h"
#include "widgets/Shorthand.h"

namespace {

/// The layout is measured on a board of this size.
constexpr Size kBoardDesign{482, 372};
constexpr char kFont[] = "default";

constexpr int kUpdateTag = 100;
constexpr int kCancelTag = 101;
/// The buttons hang from behind the board.
constexpr int kButtonZ = -1;

}  // namespace

GameUpdateDialog* GameUpdateDialog::New(const std::string& message, const std::string& url, UpdateType updateType) {
    auto* dialog = Create<GameUpdateDialog>(updateType);
    return dialog->Init(message, url) ? dialog : nullptr;
}

bool GameUpdateDialog::Init(const std::string& message, const std::string& url) {
    BaseLayer::Init(kMask, kSwallowTouches, kWindowSized);
    downloadUrl_ = url;

    const auto button = [this](const std::string& stem) {
        return LocalizedButton(stem, getTouchProity() - 1, this, &GameUpdateDialog::ButtonCallback);
    };
    Sprite* board = Frame("update_game_back.png");
    Button* cancel = button("update_game_cancel");
    Button* update = button("update_game_update_btn");
    if (!board || !cancel || !update) return false;

    // The board grows with the window's height: a window 1280 high gives scale 2.
    board->setScale(gStatic->getScreenH() / kDesignSize.height);
    const Size size = board->getContentSize();
    // These factors turn design points into points of the picture. A picture of 964 x 744 gives 2
    // for both, so the title stands at (490, 681).
    const float w = size.width / kBoardDesign.width;
    const float h = size.height / kBoardDesign.height;
    Label* title = SystemLabel(Text("Update game title"), kFont, 20 * h, kYellow);

    Put(board, NewMessage(message, {w, h}), {27 * w, size.height - 77 * h}, kTopLeft);
    Put(board, title, {245 * w, size.height - 31.5f * h});
    Put(board, cancel, {30 * w, 60 * h}, kTopLeft, kButtonZ, kCancelTag);
    Put(board, update, {size.width - 30 * w, 60 * h}, kTopRight, kButtonZ, kUpdateTag);
    // The update button starts 60 * h above the board's lower edge and hangs out below it by the
    // rest of its height. Half of that is added to the board's position: with h at 1, a button 100
    // high hangs 40 below and the board moves up 20.
    Put(this, board, getCentre() + Point{0, (update->getHeight() - 60 * h) / 2});
    return true;
}

/// `unit` is the size of one point of the board's design.
Node* GameUpdateDialog::NewMessage(const std::string& message, Size unit) const {
    const float fontSize = 22 * unit.height;
    const float width = 364 * unit.width;
    const MRJson* question = MRJson::ArrayOf(message, std::floor(fontSize), kFont, std::floor(width));
    // The label's box needs its height in advance, so the host measures the wrapped text. A
    // negative answer counts as 0.
    const int textHeight = std::max(0, mrToInt(mrCallJavaSimple("GetInfoHeight", question->ToString())));

    // An answer of 300 with a unit of 1 gives a box of 364 x 350, taller than the view's 270.
    const Size box{width, static_cast<float>(textHeight) + 50 * unit.height};
    Label* text = SystemLabel(message, kFont, fontSize, kWhite, box, TextAlign::kLeft);
    return ScrollView::New(text, {430 * unit.width, 270 * unit.height}, getTouchProity() - 1);
}

void GameUpdateDialog::ButtonCallback(Node* sender) {
    if (!sender) return;
    // Neither button removes the dialog. Accepting only passes the address to the host, and
    // postponing does nothing unless a callback was set.
    if (sender->getTag() == kUpdateTag) {
        mrCallJavaSimple("DownloadAPK", downloadUrl_);
    } else if (sender->getTag() == kCancelTag) {
        if (updateType_ == kUpdateForced) return Director::Get().End();
        if (postpone_) postpone_();
    }
}
