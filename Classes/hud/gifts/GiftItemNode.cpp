/*
 * Builds one award item by layering a plate, an icon chosen by kind, and the amount.
 */
#include "hud/gifts/GiftItemNode.h"

#include "hud/Pieces.h"
#include "widgets/Grid.h"

namespace {

Node* NewIcon(const std::string& kind) {
    if (kind == "coins") return Frame("gift_coin.png");
    if (kind == "cash") return Frame("gift_cash.png");
    if (kind == "collect_90000") return Scaled(Frame("gift_pao.png"), 0.8f);
    return Frame(kind + ".png");
}

}  // namespace

GiftItemNode* GiftItemNode::New(const std::string& background, const std::string& kind, int amount) {
    auto* item = Create<GiftItemNode>();
    return item->Init(background, kind, amount) ? item : nullptr;
}

bool GiftItemNode::Init(const std::string& background, const std::string& kind, int amount) {
    Node* plate = Piece(background);
    // The node takes the plate's size first, because getCentre and the grid below depend on it.
    setContentSize(plate->getContentSize());
    Put(this, plate, getCentre());

    const Grid grid(this, {224, 238});
    const Rect window{grid.FromTop(32, 187), grid.Box(155, 151)};
    Put(this, NewIcon(kind), window.getCentre());
    // The digits stand on the lower edge of the icon's window, over the icon, since they are added
    // after it.
    Put(this, Digits(amount, "res/ui/font/wifi_result_score_number_win.png", {28, 30}),
        {window.getCentre().x, window.origin.y}, kBottomCentre);
    return true;
}
