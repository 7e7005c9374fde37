/*
 * Opens the menu with a given fortune and watches the jar into which the player's coins, dolls and
 * other items fall. The tests count sprites by the start of their picture names, read the number
 * shown beside the jar and count the coin sounds sent to the host. The fortune has to be set
 * before the menu opens, which OpenMenuWith sees to.
 */
#include <algorithm>

#include "nodes/Sprite.h"
#include "screens/menu/DropCoinLayer.h"
#include "support/GameTest.h"
#include "widgets/NumNode.h"

namespace {

class CoinJar : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("wait 1")); }

    void OpenMenuWith(float gold) {
        Player().setGoldNum(gold);
        stage.PressBack();
        // Forgets what was sent up to the opening, so Clinks counts only later sounds.
        stage.host.commands.clear();
    }

    static Node* jar() { return playtest::FindVisible<DropCoinLayer>().at(0); }
    // The number is looked for under the jar's parent, as it is not part of the jar.
    static int counted() { return playtest::FindVisible<NumNode>(jar()->getParent()).at(0)->getValue(); }

    static long Fallen(const std::string& prefix) {
        return std::ranges::count_if(playtest::FindVisible<Sprite>(jar()),
                                     [&](Sprite* sprite) { return sprite->getPictureName().starts_with(prefix); });
    }

    long Clinks() const {
        return std::ranges::count_if(stage.host.commands, [](const auto& command) {
            return command.text.find("returncoin") != std::string::npos;
        });
    }
};

TEST_F(CoinJar, PoursOutEverythingThePlayerOwns) {
    Player().AddDoll(80001, 1);
    Player().AddDoll(80012, 3);
    Player().AddTool(91006, 2);
    Player().setTorpedoExsit(4);
    OpenMenuWith(1234);
    stage.Wait(3);

    // The coins add up to the gold: 11 hundreds, 12 tens and 14 ones make 1234. The smaller kinds
    // keep ten pieces beyond their digit instead of being changed into larger ones.
    EXPECT_EQ(Fallen("drop_coin_3"), 11);
    EXPECT_EQ(Fallen("drop_coin_4"), 12);
    EXPECT_EQ(Fallen("drop_coin_5"), 14);
    EXPECT_EQ(Fallen("doll_"), 4);
    EXPECT_EQ(Fallen("collect_"), 2);
    EXPECT_EQ(Fallen("drop_tin_fish"), 2);
    EXPECT_EQ(counted(), 1234);
}

TEST_F(CoinJar, FallsSilentWithTheLastCoinEvenIfTheGoldChanges) {
    OpenMenuWith(1234);
    stage.Wait(0.3);
    Player().setGoldNum(2000);
    EXPECT_GT(Clinks(), 0);
    stage.Wait(2);

    // Cleared once the pouring is over, so a single sound in the next two seconds fails the test.
    stage.host.commands.clear();
    stage.Wait(2);
    EXPECT_EQ(Clinks(), 0);
}

TEST_F(CoinJar, CounterStopsAtSixNines) {
    OpenMenuWith(1234567);
    stage.Wait(3);
    EXPECT_EQ(counted(), 999999);
}

TEST_F(CoinJar, AVastFortuneDoesNotFloodTheJar) {
    OpenMenuWith(2e9f);
    stage.Wait(0.1);
    // An assertion, so that a flooded jar ends the test here instead of being simulated for three
    // more seconds.
    ASSERT_LT(Fallen("drop_coin_"), 100);
    stage.Wait(3);
    EXPECT_EQ(counted(), 999999);
}

TEST_F(CoinJar, AVastCollectionShowsEveryKindButNotEveryPiece) {
    // Twelve kinds of 200 dolls and 200 of the tool make 2600 pieces, of which at most 60 may
    // appear.
    for (int doll = 80001; doll <= 80012; ++doll) Player().AddDoll(doll, 200);
    Player().AddTool(91006, 200);
    OpenMenuWith(0);
    stage.Wait(4);

    EXPECT_GE(Fallen("doll_"), 12);
    EXPECT_GE(Fallen("collect_"), 1);
    EXPECT_LE(Fallen("doll_") + Fallen("collect_"), 60);
}

TEST_F(CoinJar, TiltSendsTheCoinsUpAndMalformedSamplesAreIgnored) {
    OpenMenuWith(9);
    // One sample is too short and the other is broken JSON. After both, the coins must still lie
    // low in the jar.
    ASSERT_TRUE(Play("wait 4 \n host SensorEventGravity [1] \n host SensorEventGravity {oops \n wait 1"));
    for (Node* coin : jar()->getChildren()) EXPECT_LT(coin->getY(), 450);

    const auto middle = [] {
        Point sum;
        for (Node* coin : jar()->getChildren()) sum += coin->getPosition();
        // Nine gold falls as nine single coins, so the sum is divided by nine.
        return sum / 9;
    };
    ASSERT_TRUE(Play("host SensorEventGravity [-9,-5] \n wait 5"));
    EXPECT_GT(middle().y, 550);
    EXPECT_LT(middle().x, 150);
}

}  // namespace
