// Motions that the display and several screens share.
#pragma once

#include <functional>

#include "Prelude.h"
#include "actions/Action.h"

/// Asks to be opened: a second of quick rocking, a second of rest, for ever.
Action gRocking(float degrees = 2, int swings = 5);

/// Spins and shrinks on its way to the purse, in the bottom right corner of a parent that is `parentWidth` wide.
Action gSpinIntoPurse(float seconds, float parentWidth);

/// The look of a cash fly-in.
struct CashFlight {
    Point from;
    float iconScale = 4;
    float purseRight = 0;  ///< the right edge that the icon heads for; 0 is the parent's
};

/// Flies a cash icon to the purse, credits `amount` when it arrives a second later and then calls `arrived`. If the
/// game ends first, the cash is credited before the last save.
void gFlyInCash(Node* parent, int amount, const CashFlight& flight, std::function<void()> arrived = {});
