/*
 * Builds the actions that rock a button or spin an icon into the purse, and runs the cash fly-in.
 * A flight books its cash as a promise before the icon starts, redeems it on landing, then calls
 * the caller back and removes the icon. The number beside it fades on its own and plays no part in
 * the payment.
 */
#include "hud/Motions.h"

#include "hud/Pieces.h"

namespace {

void CashIconMoveCallBack(Node* icon, RewardTicket cash, const std::function<void()>& arrived) {
    Player().Redeem(cash);
    if (arrived) arrived();
    icon->RemoveFromParent();
}

void CashNumFadeOutCallBack(Node* number) { number->RemoveFromParent(); }

}  // namespace

Action gRocking(float degrees, int swings) {
    // One swing takes 0.2 seconds, so the default five fill a second before the rest.
    return Forever(Sequence(Repeat(Sequence(RotateTo(0.1f, degrees), RotateTo(0.1f, -degrees)), swings), Delay(1)));
}

Action gSpinIntoPurse(float seconds, float parentWidth) {
    constexpr float kDegreesPerSecond = 600;
    return Together(RotateBy(seconds, kDegreesPerSecond * seconds), ScaleTo(seconds, 0),
                    MoveTo(seconds, {parentWidth - 20, 15}));
}

void gFlyInCash(Node* parent, int amount, const CashFlight& flight, std::function<void()> arrived) {
    constexpr float kSeconds = 1;
    constexpr int kZ = 10;

    const auto land = [cash = Player().Promise({.cash = amount}), arrived = std::move(arrived)](Node* icon) {
        CashIconMoveCallBack(icon, cash, arrived);
    };
    Node* icon = Put(parent, Scaled(Piece("daily_bonus_cash_icon.png"), flight.iconScale), flight.from, kCentre, kZ);
    // Without a positive purseRight the parent's width is used; at 800 the icon ends at x 780.
    icon->Run(Sequence(gSpinIntoPurse(kSeconds, flight.purseRight > 0 ? flight.purseRight : parent->getWidth()),
                       CallWithNode(parent, land)));

    if (Node* number = Put(parent, GoldDigits(mrFormat(":%d", amount)), flight.from + Point{50, 0}, kCentre, kZ)) {
        number->Run(Sequence(FadeOut(kSeconds), CallWithNode(parent, CashNumFadeOutCallBack)));
    }
}
