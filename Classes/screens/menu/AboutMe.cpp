/*
 * Stacks the logo above the card, both centred across the screen, or leaves just the back button
 * when either picture is missing.
 */
#include "screens/menu/AboutMe.h"

#include <algorithm>

#include "widgets/Shorthand.h"

bool AboutMe::Init() {
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    AddBackButton(&AboutMe::ButtonCallback);

    Sprite* logo = Frame(Localized("start_logo"));
    Sprite* card = Picture("SharedResources/contract_me.png");
    if (!logo || !card) return true;
    logo->setScale(1.1f);
    card->setScale(1.1f);

    const float logoHeight = gGetScaleSize(logo).height;
    const float cardHeight = gGetScaleSize(card).height;
    // With a height of 768, a card of 400 and a logo of 240, the margin is (768 - 400 - 200) / 2 =
    // 84 and the logo starts at 478.
    const float margin = std::max(0.f, (getHeight() - cardHeight - logoHeight * 5 / 6) / 2);
    const float logoY = std::min(margin + cardHeight - logoHeight / 40, getHeight() - logoHeight);
    Put(this, logo, {getWidth() / 2, logoY}, kBottomCentre);
    Put(this, card, {getWidth() / 2, margin}, kBottomCentre);
    return true;
}
