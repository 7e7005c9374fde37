/*
 * Tests the decks that deal prize cards and the box screen that lets the player pick one. The deck
 * tests draw straight from a deck and look at the odds and at what comes once cards run out. The
 * others run in the game: they open a box screen, pick a card by script or hand one to the scene,
 * and compare what the player is paid.
 */
#include <set>

#include "data/ItemIds.h"
#include "hud/HudTest.h"
#include "hud/cards/OpenBoxLayer.h"
#include "hud/cards/Poker.h"

namespace {

using CardGameTest = HudTest;

TEST(TreasureDeck, OtherKindStandsInWhenOneHasRunOut) {
    // Four cards in all, and the dolls have weight 0, yet all three must come out, in order, with
    // the gold card taking one of the four draws.
    TreasureDeck deck({{.id = 20, .percent = 5, .type = kGiftGold}}, {{80001, 0}, {80002, 0}, {80003, 0}});
    std::vector<int> dolls;
    for (int card = 0; card < 4; ++card) {
        const auto prize = deck.Draw();
        ASSERT_TRUE(prize);
        if (const auto* doll = std::get_if<_DollItem>(&*prize)) dolls.push_back(doll->id);
    }
    EXPECT_EQ(dolls, (std::vector{80001, 80002, 80003}));
    EXPECT_FALSE(deck.Draw());
}

TEST(TreasureDeck, DrawsFollowTheWeights) {
    constexpr int kDraws = 20000;
    srand48(1);
    int dolls = 0;
    int rare = 0;
    for (int i = 0; i < kDraws; ++i) {
        // A new deck for each draw, since a drawn card leaves its deck and would shift the odds of
        // the next.
        const CardPrize prize = *TreasureDeck({{1, 7, kGiftGold}, {2, 3, kGiftGold}}, {{80001, 1}}).Draw();
        const auto* gift = std::get_if<_GiftItem>(&prize);
        dolls += !gift;
        rare += gift && gift->id == 2;
    }
    EXPECT_NEAR(1.0 * dolls / kDraws, 0.1, 0.01);
    // Ten marks from 0 to 9 give the first gift 0 to 7 and leave 8 and 9, hence 0.2 and not the
    // 0.3 its weight suggests.
    EXPECT_NEAR(1.0 * rare / (kDraws - dolls), 0.2, 0.01);  // a mark of exactly 7 still takes the first
}

TEST_F(CardGameTest, LevelUpDealsUpToFourOwnedDollsAndThenNewOnes) {
    for (int owned = 0; owned < kDollKinds; ++owned) {
        LevelUpDeck deck;
        std::set<int> dealt;
        for (int card = 0; card < 5; ++card) {
            const int doll = deck.GetRandomDoll().id;
            dealt.insert(doll);
            // With 2 owned, the first two cards are owned dolls and the other three new. With 11
            // owned, only the last doll is missing and that is never dealt, so all five are owned.
            EXPECT_EQ(Player().GetCollectedDollNum(doll) > 0, owned == 11 || card < std::min(owned, 4)) << owned;
        }
        EXPECT_EQ(dealt.size(), 5u);
        EXPECT_FALSE(dealt.contains(kLastDoll));
        Player().AddDoll(kFirstDoll + owned, 1);
    }
}

TEST_F(CardGameTest, UnknownChestOpensNothing) {
    EXPECT_EQ(OpenBoxLayer::New({}, 49999, Sea(), {96, 84}, false, kOpenBoxTreasure), nullptr);
    EXPECT_FALSE(Player().getInOtherLayer());
    EXPECT_TRUE(Play("expect top GameLayer \n note \n tap 640 400 \n expect shots gained 1"));
}

TEST_F(CardGameTest, PlayerGetsTheDollOfThePickedCard) {
    auto* game = OpenBoxLayer::New({}, 0, Sea(), {}, false, kOpenBoxLevelUp);
    gOpenScreen(Sea(), game);
    ASSERT_TRUE(Play("wait 1 \n press box.png \n wait 1 \n tap 640 100 \n wait 0.4 \n tap 640 380"));
    ASSERT_EQ(game->getSelectPoker(), nullptr) << "picked during the shuffle";

    ASSERT_TRUE(Play("wait 1 \n press boxshop_card_back.png \n press boxshop_card_back.png \n wait 2.5"));
    const int doll = game->getSelectPoker()->getDollItem().id;
    ASSERT_TRUE(Play("press boxshop_confirm_btn.png \n wait 1.5"));
    // Two card backs were pressed, but only the first pick may count, so the map holds a single
    // doll.
    EXPECT_EQ(Player().getDollMap(), (std::map<int, int>{{doll, 1}}));
}

TEST_F(CardGameTest, GoldCardPaysAtTheMultiplierUnlessItsBoxCameFromTheDiary) {
    struct Case {
        bool fromDiary;
        int multiplier;
        int paid;
    };
    for (const Case& each : {Case{false, 1, 300}, Case{false, 10, 3000}, Case{true, 10, 300}}) {
        SCOPED_TRACE(each.paid);
        auto* game = OpenBoxLayer::New({}, 0, Sea(), {}, true, kOpenBoxLevelUp);  // only to deal the card
        gOpenScreen(Sea(), game);  // and closed, which lets go of what its buttons hold
        Player().setScoreTimes(each.multiplier);
        Player().setIsFromDiary(each.fromDiary);
        // Retained, because the card must outlive the screen that is closed on the next line.
        const Retained<Poker> card = Poker::New(_GiftItem{.id = 300, .percent = 1, .type = kGiftGold}, game);
        game->QuitCallback();

        ASSERT_TRUE(Play("note"));
        // No card was picked on screen, so the scene is put by hand into the state in which it
        // takes a card over.
        Sea()->setPokerAni(GameLayer::kHandingOverCard);
        Sea()->PokerAnimationCallback(card);
        EXPECT_TRUE(Play("wait 2 \n expect gold gained " + std::to_string(each.paid)));
        EXPECT_FALSE(Player().getIsFromDiary());
    }
}

}  // namespace
