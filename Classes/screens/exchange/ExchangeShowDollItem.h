#pragma once

#include "Prelude.h"
#include "nodes/Node.h"

class Event;
class ExchangeShowLayer;

/// The card of one doll that a recipe needs, with the numbers owned and needed. A tap offers the doll for sale.
class ExchangeShowDollItem : public Node {
public:
    ExchangeShowDollItem(int dollId, int touchPriority, ExchangeShowLayer* screen)
        : dollId_(dollId), touchPriority_(touchPriority), screen_(screen) {}

    /// Null when the card's picture is missing.
    static ExchangeShowDollItem* New(int dollId, int needed, int owned, int touchPriority, ExchangeShowLayer* screen);
    bool Init(int needed, int owned);

    int getDollId() const { return dollId_; }
    int getNeedNum() const { return needed_; }
    int getCollectNum() const { return owned_; }
    void SetNum(int owned, int needed);

    void ButtonCallback();

    void onEnter() override;
    void onExit() override;

private:
    void UpdateItemStatus();
    void AddDollEventCallback(Event* event);

    int dollId_;
    int touchPriority_;
    ExchangeShowLayer* screen_;
    int needed_ = 0;
    int owned_ = 0;
    Node* picture_ = nullptr;
    Label* ownedLabel_ = nullptr;
    Label* neededLabel_ = nullptr;
    Node* tick_ = nullptr;
};
