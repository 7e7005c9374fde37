#pragma once

#include "Prelude.h"
#include "data/BoxBase.h"
#include "nodes/Node.h"

class OpenBoxLayer;

/// What a card gives. Any other number shows a question mark.
enum GiftType : int {
    kGiftGold = 1,
    kGiftTorpedoCharge = 2,
    kGiftExperience = 3,
    kGiftDoll = 5,
    kGiftDollShape = 10,
};

/// A card of the treasure game, with a gift or a doll on its face and a button for its back.
class Poker : public Node {
public:
    enum State { kTurningToBack, kTurningToFace, kFaceShown, kBackShown };
    enum Tag { kContentTag = 1, kLabelTag = 2, kFaceTag = 100, kBackTag = 101 };

    static constexpr float kTurnSeconds = 0.3f;

    static Poker* New(const _DollItem& doll, OpenBoxLayer* layer);
    static Poker* New(const _GiftItem& gift, OpenBoxLayer* layer);

    virtual int getState() const { return state_; }
    /// False for a doll card.
    virtual bool getGift() const { return gift_; }
    virtual int getGiftType() const { return giftType_; }
    virtual _DollItem getDollItem() const { return dollItem_; }
    virtual _GiftItem getGiftItem() const { return giftItem_; }
    /// The picture in the middle of the face.
    Node* getContent() const { return getChildByTag(kContentTag); }

    void ShowPositive();
    void ShowReverse();
    /// Fades away and leaves the game.
    void PerformCancel();

private:
    bool Init(OpenBoxLayer* layer);
    Node* MakeContent(int value) const;
    void AddLabel(int value);
    static Node* MakeEnergyCard();
    static Node* MakeExpCard();
    void Turn(State turning);
    void PlayAnimationCallback();
    void TouchCallback(Object* sender);

    State state_ = kFaceShown;
    bool gift_ = false;
    int giftType_ = kGiftDoll;
    _DollItem dollItem_{};
    _GiftItem giftItem_{};
    Weak<OpenBoxLayer> layer_;  ///< the picked card outlives it
};
