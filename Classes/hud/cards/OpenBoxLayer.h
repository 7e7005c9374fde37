#pragma once

#include <vector>

#include "core/BaseLayer.h"
#include "hud/cards/CardDeck.h"

class GameLayer;
class Poker;

enum OpenBoxLayerType { kOpenBoxTreasure, kOpenBoxLevelUp };

/// The card game that opens a treasure box or a level-up's doll box: five cards are dealt face up, turned and
/// shuffled, and the one that the player picks is handed to the scene, which grants its prize.
class OpenBoxLayer : public BaseLayer {
public:
    static constexpr int kDiaryBoxId = 40005;

    /// A treasure box flies in from `position`, where it had `size`. Null, with nothing changed, for a treasure box
    /// that the tables do not know or that holds nothing.
    static OpenBoxLayer* New(Point position, int boxId, GameLayer* scene, Size size, bool inOtherLayer,
                             OpenBoxLayerType type);

    /// Whether a card may be picked now.
    virtual bool getTouchPoker() const { return touchPoker_; }
    virtual void setTouchPoker(bool allowed) { touchPoker_ = allowed; }
    virtual Poker* getSelectPoker() const { return selectPoker_; }
    virtual void setSelectPoker(Poker* card) { selectPoker_ = card; }
    virtual OpenBoxLayerType getType() const { return type_; }
    virtual void setType(OpenBoxLayerType type) { type_ = type; }

    /// The player has touched the back of `card`.
    void Pick(Poker* card);
    /// A card that was not picked has faded.
    void ActionCallback(Node* card) { RemoveChild(card); }

    void onEnter() override;
    bool TouchBegan(const Touch& touch) override;
    /// The game cannot be left without a card.
    bool ClickBack() override { return true; }

private:
    friend class BaseLayer;

    struct Table {
        std::vector<CardPrize> prizes;  ///< in the order of the deal
        std::vector<Retained<Poker>> cards;
        std::vector<Point> homes;  ///< where each card lies; the shuffle permutes them
        Point centre;
        float rowY = 0;
    };

    enum class Phase { kClosed, kOpening, kFaceUp, kShuffled };

    bool Init(Point position, int boxId, Size size);
    void AddTreasureBox(Point position, int boxId, Size size);
    void AddLevelUpBox();
    void MoveBoxCallback(Node* light);
    void LevelUpBoxButtonCallback(Object* sender);
    void MoveBoxToCenter();
    void BoxMoveCallback(Node* box);
    void ShowCard();
    void Update();
    void UpdateShuffleCard();
    void SwapHomes();
    void UpdateShowPositiveOtherCard();
    void UpdateRemoveOtherPoker();
    void UpdateShowOkButton();
    void OkButtonCallback(Object* sender);
    void HandOver(Poker* card);

    GameLayer* scene_ = nullptr;
    OpenBoxLayerType type_ = kOpenBoxTreasure;
    bool inOtherLayer_ = false;
    int shownBoxId_ = 0;
    Table table_;
    Phase phase_ = Phase::kClosed;
    int shuffleTicks_ = 0;
    bool touchPoker_ = false;
    Poker* selectPoker_ = nullptr;  ///< one of the table's cards
};
