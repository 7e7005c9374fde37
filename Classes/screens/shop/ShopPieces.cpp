/*
 * Builds the pieces that the shop's screens share. Placing them is left to the caller, except for
 * the gold figure and the back button.
 */
#include "screens/shop/ShopPieces.h"

#include <utility>

#include "widgets/Factories.h"
#include "widgets/Grid.h"
#include "widgets/Shorthand.h"

void gWriteGoldAmount(Node* icon, int amount, float left) {
    DigitLabel* figure = Digits(amount, "res/ui/font/mall_gold_number.png", {14, 20});
    if (!icon || !figure) return;
    figure->setRotation(-8);
    Put(icon, figure, Grid(icon, {172, 191}).FromTop(left, 45), kBottomLeft);
}

void gAddShopBack(Node* screen, ButtonSelector action, int priority, int tag, int z) {
    Button* back = gNewShopBack(screen, std::move(action), priority, kUnguarded);
    // The right edge stops two thirds of the button's width short of the screen's: at 580 for a
    // button 90 wide on a screen of 640.
    if (back) Put(screen, back, {screen->getWidth() - back->getWidth() * 2 / 3, 0}, kBottomRight, z, tag);
}

Button* gNewBuyButton(Object* target, ButtonSelector action, int priority) {
    return LocalizedButton("mall_buy_btn", priority, target, std::move(action));
}

Action gDropIn(const Node* board, float y) {
    constexpr float kSeconds = 1;
    return EaseBounceOut(MoveTo(kSeconds, {board->getX(), y}));
}
