#pragma once

#include <string>

#include "Dialogs.h"
#include "platform/Host.h"

namespace desktop {

/// Answers the game's commands on a desktop. There is no payment, advertising, analytics or sharing service: purchases
/// are free once confirmed, and the rest is only logged.
class DesktopHost : public engine::Host {
public:
    std::string Call(const std::string& command, const std::string& argument) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowKeyboard(bool shown) override;

    Dialogs& getDialogs() { return dialogs_; }

private:
    /// Asks whether to take `goods`, and on yes sends the game what a payment service would.
    void OfferPurchase(const std::string& goods, const std::string& command, const std::string& argument);

    Dialogs dialogs_;
};

}  // namespace desktop
