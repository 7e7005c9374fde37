#pragma once

#include <map>
#include <string>

#include "Prelude.h"

/// An exchange recipe: the dolls that a collect item costs and the bonus that it grants.
class ExchangeBase : public Object {
public:
    explicit ExchangeBase(int id) : id_(id) {}

    /// A recipe with the built-in price of that item.
    static ExchangeBase* New(int id);
    static ExchangeBase* NewCannon();
    /// A recipe of the exchange file; null for a null record.
    static ExchangeBase* New(MRJson* record, int id);

    /// Sets the built-in price and posts `kEventExchangeInit`. The price of a doll's own item grows with the number
    /// that the player holds, so call this again after an exchange.
    bool Init();
    bool Init(MRJson* record);

    const std::string& getColor() const { return color_; }
    /// The level from which the item can be had.
    int getLevelLock() const { return levelLock_; }
    int getId() const { return id_; }
    /// The extra value of the player that each exchange raises by `getValue`, up to `getMax`; empty for none.
    const std::string& getFunction() const { return function_; }
    int getValue() const { return value_; }
    int getMax() const { return max_; }
    /// The price: how many of which doll.
    const std::map<int, int>& getDolls() const { return dolls_; }

private:
    std::string color_;
    int levelLock_ = 0;
    int id_;
    std::string function_;
    int value_ = 0;
    int max_ = 0;
    std::map<int, int> dolls_;
};
