#pragma once

#include <cstdint>

#include "core/BaseLayer.h"

class GameLayer;
class MallItem;
class MallLayer;

/// The board on which gold or dolls are bought for cash. It drops in from above the screen.
class PurchaseLayer : public BaseLayer {
public:
    PurchaseLayer(MallItem* item, GameLayer* scene) : item_(item), scene_(scene) {}

    /// Null without an offer.
    static PurchaseLayer* New(MallItem* item, GameLayer* scene);
    bool Init();

    /// The doll on sale; 0 for gold.
    int getItemId() const;
    /// The shop that turns to its cash page when cash runs short. Without one, a shop is opened for it.
    void setShop(MallLayer* shop);

    void ButtonCallback(Node* sender);
    void LackCashCallback(Object* argument);

private:
    enum Tag { kCloseTag = 1, kBuyTag, kMoreTag, kFewerTag };

    bool AddContents();
    void AddGoldOffer();
    void AddDollOffer();
    void AddPermanentDollOffer();
    Node* MakeDollPrices();
    Node* MakeCountControl();
    Node* MakeBuyButton();

    bool isPermanentDoll() const;
    std::int64_t getTotalPrice() const;
    void setCount(int count);
    void Buy();
    void GrantGoods();

    MallItem* item_;  ///< owned by the catalogue
    GameLayer* scene_;
    Weak<MallLayer> shop_;
    Node* panel_ = nullptr;
    Label* totalLabel_ = nullptr;
    DigitLabel* countLabel_ = nullptr;
    int count_ = 1;
    bool bought_ = false;
};
