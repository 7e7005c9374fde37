#pragma once

#include "Prelude.h"
#include "data/ExchangeBase.h"
#include "nodes/Node.h"
#include "screens/exchange/RecipeStatus.h"

class Event;
class ExchangeLayer;

/// One recipe on the shelves of the exchange. It follows the player's dolls and items, and opens the recipe's detail
/// when it is tapped.
class ExchangeItem : public Node {
public:
    explicit ExchangeItem(ExchangeLayer* list) : list_(list) {}

    static ExchangeItem* New(ExchangeBase* recipe, ExchangeLayer* list);
    bool Init(ExchangeBase* recipe);

    ExchangeBase* getExchangeBase() const { return recipe_; }

    // As of the last count.
    bool getIsOk() const { return status_.canExchange(); }
    bool getIsLeftDolls() const { return dollsMissing_; }
    void setIsLeftDolls(bool missing) { dollsMissing_ = missing; }
    const DollCounts& getCollectDolls() const { return status_.owned; }

    void ButtonCallback();

    void onEnter() override;
    void onExit() override;

private:
    void UpdateCollectDolls();
    void MakeItemContent();
    Node* MakeNode(bool pressed) const;
    void EventCallback(Event* event);

    ExchangeLayer* list_;
    Retained<ExchangeBase> recipe_;
    RecipeStatus status_;
    bool dollsMissing_ = true;
};
