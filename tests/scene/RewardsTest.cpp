/*
 * Checks how an award of gold appears on the sea: how its coins are stacked, what number it
 * carries and how a large sum is split over time. CoinsOnTheSea turns the sea's child nodes into
 * rows of text, which the first test compares with expected patterns. The second test steps
 * through frames and collects the groups that follow the first one.
 */
#include <cmath>
#include <map>

#include "nodes/DigitLabel.h"
#include "scene/CoinNode.h"
#include "scene/SeaTest.h"

namespace {

/// The coins on the sea by row from the bottom, "1" for a one-gold coin and "T" for a ten, and the award's number.
struct CoinGroup {
    std::vector<std::string> rows;
    std::string label;
};

class RewardsTest : public SeaTest {
protected:
    static CoinGroup CoinsOnTheSea();
};

CoinGroup RewardsTest::CoinsOnTheSea() {
    std::vector<const CoinNode*> coins;
    CoinGroup group;
    for (const auto& child : sea().getChildren()) {
        if (const auto* coin = dynamic_cast<const CoinNode*>(child.get())) coins.push_back(coin);
        if (const auto* label = dynamic_cast<const DigitLabel*>(child.get())) group.label = label->getText();
    }
    // Without coins there is no lowest one to dereference; the label may still be set.
    if (coins.empty()) return group;

    const float bottom = (*std::min_element(coins.begin(), coins.end(), [](const Node* a, const Node* b) {
                             return a->getY() < b->getY();
                         }))->getY();
    std::map<int, std::string> rows;
    for (const CoinNode* coin : coins) {
        // Heights are measured from the lowest coin in steps of 25, so a coin 30 above it falls in
        // row 1. Within a row the characters follow the order of the children.
        rows[static_cast<int>(std::floor((coin->getY() - bottom) / 25))] += coin->getType() == kOneGoldCoin ? "1" : "T";
    }
    for (const auto& [row, coinsInRow] : rows) group.rows.push_back(coinsInRow);
    return group;
}

TEST_F(RewardsTest, AnAwardFliesAsRowsOfCoinsUnderItsNumber) {
    struct Case {
        float gold;
        int multiplier;
        std::vector<std::string> rows;
        const char* label;
    };
    // The coins show the gold divided by the multiplier: 70 at 2 gives five ones and three tens,
    // 35 in all, while the label keeps 70.
    for (const Case& c : {Case{35, 1, {"11111TTT"}, ":35"}, Case{70, 2, {"11111TTT"}, ":70"},
                          Case{205, 1, {"11111TTTTTT", "TTTTTTTTTT", "TTTT"}, ":205"}}) {
        sea().AddMoney(kMiddle, c.gold, false, c.multiplier);
        const CoinGroup group = CoinsOnTheSea();
        EXPECT_EQ(group.rows, c.rows) << c.gold;
        EXPECT_EQ(group.label, c.label) << c.gold;
        stage.Wait(3);
        EXPECT_TRUE(CoinsOnTheSea().rows.empty()) << "every coin has flown home";
    }
}

TEST_F(RewardsTest, ALargeAwardComesAsOneGroupAtOnceAndTheRestOneAtATime) {
    sea().AddMoney(kMiddle, 2000, false, 1);
    EXPECT_EQ(CoinsOnTheSea().label, ":100");

    std::vector<Retained<Node>> later;  // held, so that no two share an address
    for (int frame = 0; frame < 60 * 10; ++frame) {
        stage.Step();
        for (const auto& child : sea().getChildren()) {
            const auto* label = dynamic_cast<const DigitLabel*>(child.get());
            if (label && label->getText() == ":200" && std::find(later.begin(), later.end(), child) == later.end()) {
                later.emplace_back(child.get());
            }
        }
    }
    ASSERT_EQ(later.size(), 9U);
    for (std::size_t i = 1; i < later.size(); ++i) {
        // An odd i expects a group 20 higher than the one before, an even i one 20 lower.
        EXPECT_NEAR(later[i]->getY() - later[i - 1]->getY(), i % 2 ? 20 : -20, 0.01) << "groups alternate in height";
    }
}

}  // namespace
