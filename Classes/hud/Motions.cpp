#include "hud/Motions.h"

#include "hud/Pieces.h"

Action gRocking(float degrees, int swings) {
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

    const auto credit = [ticket = Player().Promise({.cash = amount}), arrived = std::move(arrived)] {
        Player().Redeem(ticket);
        if (arrived) arrived();
    };
    Node* icon = Put(parent, Scaled(Piece("daily_bonus_cash_icon.png"), flight.iconScale), flight.from, kCentre, kZ);
    icon->Run(Sequence(gSpinIntoPurse(kSeconds, flight.purseRight > 0 ? flight.purseRight : parent->getWidth()),
                       Call(parent, credit), RemoveSelf()));

    if (Node* number = Put(parent, GoldDigits(mrFormat(":%d", amount)), flight.from + Point{50, 0}, kCentre, kZ)) {
        number->Run(Sequence(FadeOut(kSeconds), RemoveSelf()));
    }
}
