#include "hud/gifts/GiftLayer.h"

#include "hud/Pieces.h"
#include "hud/gifts/GiftItemNode.h"
#include "mirel/MRJson.h"

namespace {

/// An award of this kind is a fixed bundle of three items.
constexpr char kBundleKind[] = "haiwang";

std::string TextAt(const MRJson* award, int index) {
    const MRJson* value = award->Get(index);
    return value ? value->GetString() : "";
}

Node* NewItem(const std::string& kind, int amount) { return GiftItemNode::New("gift_bg.png", kind, amount); }

Node* NewTitle(const std::string& message) {
    Node* title = Piece("gift_title.png");
    const float sx = title->getWidth() / 638;
    const float sy = title->getHeight() / 188;
    Put(title, SystemLabel(message, kPlainFont, 30, kWhite, {371 * sx, 48 * sy}),
        {155 * sx, title->getHeight() - 151 * sy}, kBottomLeft);
    return title;
}

}  // namespace

GiftLayer* GiftLayer::New(MRJson* award) { return Open(Create<GiftLayer>(), kKeepPrevious, award); }

bool GiftLayer::Init(MRJson* award) {
    if (!award) return false;
    BaseLayer::Init(true, true, true);

    const std::string kind = TextAt(award, 0);
    const MRJson* amount = award->Get(1);
    const bool bundle = kind == kBundleKind;
    const Node* item =
        Put(this, bundle ? NewItem("cash", 200) : NewItem(kind, amount ? amount->GetInt32() : 0), getCentre());
    if (bundle) {
        const Point aside{item->getWidth() + 20, 0};
        Put(this, NewItem("coins", 5000), getCentre() - aside);
        Put(this, NewItem("doll_80003", 10), getCentre() + aside);
    }

    const Point toTop{0, item->getHeight() / 2};
    Put(this, NewTitle(TextAt(award, 2)), getCentre() + toTop, kBottomCentre);
    Put(this, NewConfirmButton(getTouchProity() - 1, this, &GiftLayer::ButtonCallback), getCentre() - toTop,
        kTopCentre);
    return true;
}

void GiftLayer::ButtonCallback(Object* /*sender*/) { ScheduleOnce(&BaseLayer::QuitCallback, 0.1f); }
