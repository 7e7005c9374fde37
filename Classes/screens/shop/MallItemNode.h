#pragma once

#include <string>

#include "Prelude.h"
#include "nodes/Node.h"

class Event;
class MallItem;
class MallLayer;

/// One offer on the shop's shelf. A tap asks the host for payment or opens the purchase screen.
class MallItemNode : public Node {
public:
    /// Null without an offer.
    static MallItemNode* New(MallItem* item, MallLayer* shop);
    bool Init(MallItem* item, MallLayer* shop);

    const MallItem* getMallItem() const { return item_; }

    void ButtonCallback(Object* sender);

    void onEnter() override;
    void onExit() override;

private:
    void AddGoods();
    void AddCashAmount();
    void AddMoneyPrice();
    void AddCashPrice();
    void UpdateOwnedBadge();

    void EventCallback(Event* event);

    MallItem* item_ = nullptr;   ///< owned by the catalogue
    MallLayer* shop_ = nullptr;  ///< an ancestor
    DigitLabel* ownedLabel_ = nullptr;
    std::string productCode_;
};
