// Pieces that several of the shop's screens show.
#pragma once

#include "Prelude.h"
#include "actions/Action.h"
#include "widgets/Button.h"

inline constexpr Color kGoldFigureColor{254, 227, 0};
inline constexpr Color kPriceColor{122, 234, 1};

/// Writes an amount of gold on the slanted tag of its icon, from `left` pixels of the icon's drawing.
void gWriteGoldAmount(Node* icon, int amount, float left);

/// Adds the back button near the bottom right corner of `screen`.
void gAddShopBack(Node* screen, ButtonSelector action, int priority, int tag, int z = 0);

Button* gNewBuyButton(Object* target, ButtonSelector action, int priority);

/// The fall to `y` of a board that hangs above the screen.
Action gDropIn(const Node* board, float y);
