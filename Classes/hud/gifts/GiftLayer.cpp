/*
 * Turns the award array into a popup with one item, or three for the sea king's gift, under a
 * title with the message. It only displays: closing it pays nothing out.
 */
#include "hud/gifts/GiftLayer.h"

#include "hud/Pieces.h"
#include "hud/gifts/GiftItemNode.h"
#include "mirel/MRJson.h"
#include "widgets/Grid.h"

namespace {

std::string TextAt(const MRJson* award, int index) {
    // A missing entry reads as an empty text, so a short array still gives a popup.
    const MRJson* value = award->Get(index);
    return value ? value->GetString() : "";
}

Node* NewItem(const std::string& kind, int amount) { return GiftItemNode::New("gift_bg.png", kind, amount); }

Node* NewTitle(const std::string& message) {
    Node* title = Piece("gift_title.png");
    const Grid grid(title, {638, 188});
    Put(title, SystemLabel(message, kPlainFont, 30, kWhite, grid.Box(371, 48)), grid.FromTop(155, 151), kBottomLeft);
    return title;
}

}  // namespace

GiftLayer* GiftLayer::New(MRJson* award) { return Open(Create<GiftLayer>(), kKeepPrevious, award); }

bool GiftLayer::Init(MRJson* award) {
    if (!award) return false;
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);

    const std::string kind = TextAt(award, 0);
    const MRJson* amount = award->Get(1);
    // For the bundle the amount in the array is ignored; the constants of sea_king_gift decide.
    const bool bundle = kind == sea_king_gift::kKind;
    const Node* item =
        Put(this, bundle ? NewItem("cash", sea_king_gift::kMoney.cash) : NewItem(kind, amount ? amount->GetInt32() : 0),
            getCentre());
    if (bundle) {
        // The side items leave a gap of 20: with items 224 wide, their centres are 244 from the
        // middle.
        const Point aside{item->getWidth() + 20, 0};
        Put(this, NewItem("coins", sea_king_gift::kMoney.gold), getCentre() - aside);
        Put(this, NewItem(mrFormat("doll_%d", sea_king_gift::kDoll), sea_king_gift::kDollCount), getCentre() + aside);
    }

    // The title stands on the middle item's top edge and the button hangs from its bottom edge.
    const Point toTop{0, item->getHeight() / 2};
    Put(this, NewTitle(TextAt(award, 2)), getCentre() + toTop, kBottomCentre);
    Put(this, NewConfirmButton(getTouchProity() - 1, this, &GiftLayer::ButtonCallback), getCentre() - toTop,
        kTopCentre);
    return true;
}

void GiftLayer::ButtonCallback(Object* /*sender*/) { ScheduleOnce(&BaseLayer::QuitCallback, 0.1f); }
