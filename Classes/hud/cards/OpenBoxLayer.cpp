/*
 * Runs the card game as a chain of timed callbacks, from the moving box through the deal, the
 * shuffle and the pick to the hand-over. The prizes are fixed in Init, before anything is shown,
 * so the shuffle only moves cards and never changes what they hold. `phase_` lets the box open
 * once and the shuffle start once, and `touchPoker_` then admits a single pick. The homes in
 * `table_` are permuted while the cards keep their order. At the end the picked card moves to the
 * scene and the layer quits.
 */
#include "hud/cards/OpenBoxLayer.h"

#include "data/GlobalData.h"
#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "hud/cards/Poker.h"
#include "scene/GameLayer.h"
#include "scene/Rules.h"

namespace {

constexpr int kCards = 5;
constexpr int kShuffleTicks = 5;
constexpr float kShuffleSeconds = 0.1f;
constexpr float kBoxMoveSeconds = 0.5f;
constexpr float kSettleSeconds = 0.3f;
constexpr int kButtonLead = 6;

/// The treasure box, or the light that carries the level-up box.
constexpr int kBoxTag = 1;
constexpr int kLevelUpBoxTag = 100;
constexpr float kLevelUpBoxScale = 0.8f;

std::vector<CardPrize> DrawTreasure(const BoxBase* box) {
    std::vector<CardPrize> prizes;
    if (!box) return prizes;

    TreasureDeck deck(box->getGiftItems(), box->getDollItems());
    for (int i = 0; i < kCards; ++i) {
        // A box with fewer than five prizes yields a shorter deal; later steps therefore count the
        // prizes and not kCards.
        if (const auto prize = deck.Draw()) prizes.push_back(*prize);
    }
    return prizes;
}

std::vector<CardPrize> DrawDolls() {
    std::vector<CardPrize> prizes(kCards);
    LevelUpDeck deck;
    for (CardPrize& prize : prizes) prize = deck.GetRandomDoll();
    return prizes;
}

}  // namespace

OpenBoxLayer* OpenBoxLayer::New(Point position, int boxId, GameLayer* scene, Size size, bool inOtherLayer,
                                OpenBoxLayerType type) {
    auto* layer = Create<OpenBoxLayer>();
    // These fields must be set before Open, because Init already reads the type to choose the
    // prizes and `inOtherLayer_` to decide about the player's flag.
    layer->scene_ = scene;
    layer->inOtherLayer_ = inOtherLayer;
    layer->type_ = type;
    return Open(layer, kKeepPrevious, position, boxId, size);
}

bool OpenBoxLayer::Init(Point position, int boxId, Size size) {
    // Drawing comes first so that a box without prizes fails before the player's flag is touched.
    // The box id matters only for a treasure box.
    table_.prizes = type_ == kOpenBoxLevelUp ? DrawDolls() : DrawTreasure(Tables().GetBox(boxId));
    if (table_.prizes.empty()) return false;

    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    // Set only when the opener has not claimed the flag for itself; OkButtonCallback clears it
    // under the same condition.
    if (!inOtherLayer_) Player().setInOtherLayer(true);
    if (type_ == kOpenBoxLevelUp) {
        AddLevelUpBox();
    } else {
        AddTreasureBox(position, boxId, size);
    }
    return true;
}

void OpenBoxLayer::onEnter() {
    BaseLayer::onEnter();
    // A treasure box opens by itself once the layer is on stage, whereas the level-up box waits
    // for a touch.
    if (type_ == kOpenBoxTreasure) MoveBoxToCenter();
}

// The box.

void OpenBoxLayer::AddTreasureBox(Point position, int boxId, Size size) {
    // The diary's box borrows the rich chest's pictures, here and when it opens, but its prizes
    // still come from its own id.
    shownBoxId_ = boxId == kDiaryBoxId ? kRichChest : boxId;
    Node* box = Put(this, Piece(mrFormat("boxshop_open_%d.png", shownBoxId_)), position, kCentre, 1, kBoxTag);
    // Starts the box at the height it had where it was touched; MoveBoxToCenter grows it to full
    // size. The test avoids a division by zero.
    if (box->getHeight() > 0) box->setScale(size.height / box->getHeight());
}

void OpenBoxLayer::AddLevelUpBox() {
    Node* light = Put(this, Piece("dollbox_linght.png"), {getWidth() / 2, getHeight() + 20}, kCentre, 1, kBoxTag);
    light->setOpacity(0);
    // The light travels with opacity 0 and is only lit in MoveBoxCallback, when it has arrived.
    light->Run(Sequence(MoveTo(kBoxMoveSeconds, getCentre()), Call(this, &OpenBoxLayer::MoveBoxCallback)));

    const auto [w, h] = light->getContentSize();
    Node* box =
        FrameButton("box.png", "", getTouchProity() - kButtonLead, this, &OpenBoxLayer::LevelUpBoxButtonCallback);
    // The offsets are fractions of the light's size, so they follow the picture: on a light 302
    // wide the box is placed 15 to the right of the middle.
    if (Put(light, Scaled(box, kLevelUpBoxScale), {w / 2 + w * 15 / 302, h / 2}, kCentre, 0, kLevelUpBoxTag)) {
        box->setAnchor({w * 200 / 302 / box->getWidth(), 1 - h * 117 / 240 / box->getHeight()});
    } else {
        MoveBoxToCenter();  // there is nothing to touch
    }
}

void OpenBoxLayer::MoveBoxCallback(Node* light) {
    light->setOpacity(255);
    if (Node* box = light->getChildByTag(kLevelUpBoxTag)) box->Run(gRocking());
}

void OpenBoxLayer::LevelUpBoxButtonCallback(Object* /*sender*/) { MoveBoxToCenter(); }

void OpenBoxLayer::MoveBoxToCenter() {
    // Further touches of the level-up box end here. Without this the box would move again and a
    // second deal would be scheduled.
    if (phase_ != Phase::kClosed) return;
    phase_ = Phase::kOpening;

    Node* box = getChildByTag(kBoxTag);
    box->Run(Sequence(MoveTo(kBoxMoveSeconds, {getWidth() / 2, getHeight() * 3 / 4 - 10}),
                      Call(this, &OpenBoxLayer::BoxMoveCallback)));
    if (type_ == kOpenBoxTreasure) box->Run(ScaleTo(1, 1));
}

void OpenBoxLayer::BoxMoveCallback(Node* box) {
    if (type_ == kOpenBoxTreasure) {
        box->RemoveFromParent();
        const Node* opened =
            Put(this, Piece(mrFormat("boxshop_openup_%d.png", shownBoxId_)), box->getPosition(), kCentre, 1, kBoxTag);
        // For now this is the lower edge of the open box. The first card shifts it, as the card's
        // height is not known before.
        table_.rowY = opened->getY() - opened->getHeight() / 2;
    } else {
        box->RemoveChildByTag(kLevelUpBoxTag);
        Put(box, Scaled(Piece("box_open.png"), kLevelUpBoxScale), box->getCentre() + Point{5, 5}, kCentre, 0,
            kLevelUpBoxTag)
            ->setAnchor({179.0f / 357, 69.0f / 169});
        table_.rowY = box->getY() - box->getHeight() / 3;
    }
    // One call per prize, as ShowCard deals a single card and indexes the prizes without a check
    // of its own.
    Schedule(&OpenBoxLayer::ShowCard, 0.05f, static_cast<int>(table_.prizes.size()));
}

// The deal and the shuffle.

void OpenBoxLayer::ShowCard() {
    // The number of cards already dealt is the index of the next prize.
    const std::size_t index = table_.cards.size();
    Poker* card = std::visit([this](const auto& prize) { return Poker::New(prize, this); }, table_.prizes[index]);
    if (index == 0) {
        // Homes mark the top edge of a card, so raising the row by half a card lets the cards
        // overlap the box by that much.
        table_.rowY += card->getHeight() / 2;
        table_.centre = {getWidth() / 2, table_.rowY};
    }

    // Spreads the free width evenly: five cards of 60 in a width of 480 leave 180 for six gaps of
    // 30, a step of 90. Places count from the middle, from -2 to 2 for five cards and -0.5 and 0.5
    // for two.
    const float step = card->getWidth() + (getWidth() - kCards * card->getWidth()) / (kCards + 1);
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(table_.prizes.size() - 1) / 2;
    table_.homes.push_back(table_.centre + Point{fromMiddle * step, 0});
    table_.cards.emplace_back(Put(this, card, table_.homes.back(), kTopCentre, 1));
    gPlayEffect("cardappear.mp3");
    // Touches during the deal have no effect, because TouchBegan waits for this phase.
    if (table_.cards.size() == table_.prizes.size()) phase_ = Phase::kFaceUp;
}

bool OpenBoxLayer::TouchBegan(const Touch& /*touch*/) {
    if (phase_ == Phase::kFaceUp) {
        phase_ = Phase::kShuffled;
        ScheduleOnce(&OpenBoxLayer::Update, 0);
    }
    return true;
}

void OpenBoxLayer::Update() {
    for (Poker* card : table_.cards) card->ShowReverse();
    gPlayEffect("card-shuffle-0.mp3");
    shuffleTicks_ = kShuffleTicks;
    // Five calls move the cards and the sixth allows the pick. At 0.1 seconds each, that is later
    // than the 0.3 seconds the cards need to turn over.
    Schedule(&OpenBoxLayer::UpdateShuffleCard, kShuffleSeconds, kShuffleTicks + 1);
}

/// The cards spread out and gather in turn.
void OpenBoxLayer::UpdateShuffleCard() {
    if (shuffleTicks_ == 0) {
        touchPoker_ = true;
        return;
    }
    // Ticks 5, 3 and 1 spread the cards, 4 and 2 gather them. The count has to be odd, or the
    // cards would end in a pile at the centre.
    const bool spread = shuffleTicks_-- % 2 == 1;
    if (spread) SwapHomes();
    for (std::size_t i = 0; i < table_.cards.size(); ++i) {
        table_.cards[i]->Run(MoveTo(kShuffleSeconds, spread ? table_.homes[i] : table_.centre));
    }
}

/// No card keeps its place.
void OpenBoxLayer::SwapHomes() {
    // This is Sattolo's shuffle: drawing below `last` excludes `last` itself, so every swap is
    // with another place. The rule holds for one call; after the three calls of a shuffle a card
    // may be back where it began.
    for (int last = static_cast<int>(table_.homes.size()) - 1; last > 0; --last) {
        std::swap(table_.homes[last], table_.homes[gDrawBelow(last)]);
    }
}

// The pick.

void OpenBoxLayer::Pick(Poker* card) {
    if (!touchPoker_) return;

    // Closed at once, so a touch on another card cannot replace the choice while this one turns.
    touchPoker_ = false;
    selectPoker_ = card;
    card->ShowPositive();
    ScheduleOnce(&OpenBoxLayer::UpdateShowPositiveOtherCard, Poker::kTurnSeconds);
}

void OpenBoxLayer::UpdateShowPositiveOtherCard() {
    for (Poker* card : table_.cards) {
        // The picked card has left kBackShown, so it is not turned a second time.
        if (card->getState() == Poker::kBackShown) card->ShowPositive();
    }
    ScheduleOnce(&OpenBoxLayer::UpdateRemoveOtherPoker, 1);
}

void OpenBoxLayer::UpdateRemoveOtherPoker() {
    for (Poker* card : table_.cards) {
        // Each of these cards removes itself from the layer through ActionCallback after fading;
        // `table_.cards` still retains it.
        if (card != selectPoker_) card->PerformCancel();
    }
    selectPoker_->Run(MoveTo(kSettleSeconds, table_.centre));
    ScheduleOnce(&OpenBoxLayer::UpdateShowOkButton, kSettleSeconds);
}

void OpenBoxLayer::UpdateShowOkButton() {
    Node* ok = NewConfirmButton(getTouchProity() - kButtonLead, this, &OpenBoxLayer::OkButtonCallback);
    if (!Put(this, ok, {getWidth() / 2 - 5, 0})) {
        OkButtonCallback(nullptr);  // the back key would not close the game either
        return;
    }
    // `rowY` is the top edge of the card, so this puts the button 2 units below its lower edge.
    ok->Run(MoveTo(kSettleSeconds, {ok->getX(), table_.rowY - selectPoker_->getHeight() - ok->getHeight() / 2 - 2}));
}

void OpenBoxLayer::OkButtonCallback(Object* /*sender*/) {
    // The card has to move before the layer quits, since its place is worked out from the layer's
    // position and scale.
    HandOver(selectPoker_);
    QuitCallback();
    if (inOtherLayer_) return;

    GameUI* hud = scene_->getGameUI();
    gShowOwedIceGuide(hud);
    if (!gShowOwedBigFishGuide(hud) && !scene_->getBigFishAppear()) hud->ShowBar();
    Player().setInOtherLayer(false);
}

/// Moves the card to the scene, where it looks the same, and lets its face fade from around the prize.
void OpenBoxLayer::HandOver(Poker* card) {
    scene_->setPokerScale({getScaleX(), getScaleY()});
    if (const Node* content = card->getContent())
        scene_->setContentPos(scene_->ToLocal(card->ToWorld(content->getPosition())));

    // Converted while the card still belongs to this layer; its scale is then replaced by the
    // layer's, which it no longer inherits.
    card->setPosition(scene_->ToLocal(ToWorld(card->getPosition())));
    card->setScale(getScaleX(), getScaleY());
    scene_->AddChild(card, kEffectZ);

    scene_->setPokerAni(GameLayer::kHandingOverCard);
    // The callback captures the scene and the card but not this layer, which quits before the half
    // second is over.
    card->getChildByTag(Poker::kFaceTag)->Run(Sequence(FadeOut(0.5f), Call(scene_, [scene = scene_, card] {
                                                           scene->PokerAnimationCallback(card);
                                                       })));
}
