/*
 * Checks how the game's tables are turned into objects: fish kinds, tracks, boxes, recipes, shop
 * offers and collision outlines. Some tests build an object straight from JSON, others replace a
 * package file and restart, because tables are loaded at the start. Many expected numbers are
 * scaled or cut to whole numbers on the way in, so they differ from those in the JSON.
 */
#include <box2d/b2_polygon_shape.h>

#include <limits>

#include "data/BoxBase.h"
#include "data/ExchangeBase.h"
#include "data/FishBase.h"
#include "data/GlobalData.h"
#include "data/MallData.h"
#include "data/PathBase.h"
#include "mirel/Strings.h"
#include "support/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class GameTables : public StateTest {
protected:
    // At this window size, lengths on a track are multiplied by 0.9375, that is 960 / 1024, on
    // which the track test below relies.
    GameTables() : StateTest({.size = {960, 640}}) {}

    // The odd values are deliberate input for the reader: `defence_type` 2.9 is cut to 2, the
    // blank before the 3 in `fish_group_num` is skipped, and a speed of 100 comes out as 75.
    static MRJson* Kind(const char* looks, double chance, int gold = 1) {
        return MRJson::Decode(mrFormat(
            R"({"fish_ids":"%s","appear_chance":%f,"gold":%d,"catch_difficulty":1,"defence_type":2.9,"id":1,"pearl":0,)"
            R"("move_speed":100,"special_fish_appear_chance":0,"treasure_box_id":0,"fish_group_num":" 3,8"})",
            looks, chance, gold));
    }
};

TEST_F(GameTables, AFishKindIsReadAndFoundByItsLooks) {
    GlobalData tables;
    tables.InitFishBaseData(MRJson::ArrayOf(Kind("a,b,c", 1, 7), Kind("d", 1), Kind("e", 1)));

    const FishBase* kind = tables.RandomFish("a");
    EXPECT_THAT(kind->getFishIds(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(kind->getMoveSpeed(), 75);
    EXPECT_EQ(kind->getDefenceType(), 2);
    EXPECT_EQ(std::pair(kind->getMinNum(), kind->getMaxNum()), std::pair(3, 8));
    EXPECT_EQ(tables.GetFishGold("b"), 7);
    EXPECT_EQ(tables.GetFishGold("c"), 0);
    EXPECT_EQ(tables.RandomFish("b"), tables.RandomFish("d"));
}

TEST_F(GameTables, TheDrawFollowsTheTruncatedWeightsAndNeverGivesTheBigFish) {
    GlobalData tables;
    tables.InitFishBaseData(MRJson::ArrayOf(Kind("a", 2.7), Kind("b", 3.6), Kind("11301", 4)));

    std::map<std::string, int> drawn;
    for (int i = 0; i < 10'000; ++i) ++drawn[tables.RandomFish("")->getFishIds()[0]];
    // The weight of 11301 still counts in the range of the draw, but its share goes to "b", so "b"
    // gets about 7000 of the 10,000. With untruncated weights "a" would fall clearly below 3000,
    // outside the tolerance.
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_NEAR(drawn["a"], 3000, 150);  // 0 to 2 out of 0 to 9
}

TEST_F(GameTables, TracksAreScaledToTheWindowAndDrawnFromTheRightSet) {
    const PathBase* track = PathBase::New(MRJson::Decode(R"({"startPoint":"{100,200}","move_speed":120,
        "path":{"length":100,"offset":"-3,4","radius":50,"type":2}})"),
                                          true);
    const PathItem* arc = track->getPathItems().lastObject();
    EXPECT_EQ(track->getStartPos(), Point(93.75, 187.5));
    EXPECT_EQ(track->getMoveSpeed(), 120);
    EXPECT_EQ(arc->getOffset(), Point(-2.8125, 3.75));
    // Length and radius are whole numbers after scaling: 93.75 becomes 93 and 46.875 becomes 46.
    // The speed above is not scaled.
    EXPECT_EQ(std::pair(arc->getLength(), arc->getRadius()), std::pair(93, 46));
    EXPECT_EQ(PathBase::New(MRJson::Decode(R"({"startPoint":"{"})"), false)->getStartPos(), Point());

    std::set<int> early, bigFish;
    // With even draws, 500 rounds leave practically no chance that one of the ten early tracks is
    // missed.
    for (int i = 0; i < 500; ++i) {
        early.insert(Tables().RandomPath(-1, true)->getId());
        bigFish.insert(Tables().RandomBigFishPath()->getId());
    }
    EXPECT_THAT(early, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(bigFish, ElementsAre(0, 15, 21, 25, 38));
    // A given id wins over the early set, which ends at 9; only -1 asks for a draw.
    EXPECT_EQ(Tables().RandomPath(10, true)->getId(), 10);
}

TEST_F(GameTables, BoxesSumTheirWeights) {
    ChangeTable("box_info", R"({"7":{"cost":1,"dolls":[{"id":80002,"percent":4}],
        "gifts":[{"id":9,"percent":80,"type":1},{"id":5,"percent":30,"type":3}]}})");
    Restart();
    const BoxBase* box = Tables().GetBox(7);
    // The weights are summed as they are, 80 + 30, and need not come to 100.
    EXPECT_EQ(box->getGiftPercent(), 110);
    EXPECT_EQ(box->getDollPercent(), 4);
    EXPECT_EQ(box->getGiftItems()[1].type, _GiftItem::kExperience);
    EXPECT_EQ(Tables().GetBox(8), nullptr);
}

TEST_F(GameTables, ADollsOwnItemGetsDearerWithEachExchange) {
    const auto log = EventLog::Listen({kEventExchangeInit});
    ExchangeBase* recipe = ExchangeBase::New(91012);
    EXPECT_THAT(recipe->getDolls(), ElementsAre(Pair(80012, 2)));
    EXPECT_EQ(recipe->getLevelLock(), 16);
    Player().AddTool(91012, 2);
    recipe->Init();
    EXPECT_THAT(recipe->getDolls(), ElementsAre(Pair(80012, 8)));
    EXPECT_THAT(log->heard, ElementsAre(Pair(kEventExchangeInit, 91012), Pair(kEventExchangeInit, 91012)));

    Player().AddTool(91012, 1'000'000'000);  // as a damaged save might hold
    // The price is worked out anew in `Init`, from the number of exchanges so far. It must stop at
    // the largest int, as growing further would overflow.
    recipe->Init();
    EXPECT_THAT(recipe->getDolls(), ElementsAre(Pair(80012, std::numeric_limits<int>::max())));
}

TEST_F(GameTables, TheGameStartsWithoutRecipesWhenTheirFileIsMissing) {
    // Shows that recipes are there before their file is removed, so that the zero below means
    // something.
    EXPECT_EQ(Tables().getFirsrPageDict().getObjectForKey("90000")->getDolls().size(), 12U);
    ChangePackage("res/data/exchange.jscry", std::nullopt);
    Restart();
    ASSERT_NE(gStatic, nullptr);
    EXPECT_EQ(Tables().getExchangeDict().count() + Tables().getFirsrPageDict().count(), 0U);
}

TEST_F(GameTables, TheCatalogueSortsOffersIntoListsAndPricesThem) {
    // Both "cash" groups must end up in one list, the unknown "hats" is skipped, and "gold" has no
    // items at all. The `isFree` of 0 on the doll counts as free, unlike `false` or a missing
    // member.
    ChangeTable("mall", R"({"info":[{"type":"cash","items":[{"RMB":4.99,"isFree":false}]},{"type":"hats","items":[{}]},
        {"type":"doll","items":[{"val":80004,"cash":3,"isFree":0}]},{"type":"cash","items":[{}]},{"type":"gold"}]})");
    Restart();
    const MallData& mall = *Tables().getMallData();
    ASSERT_EQ(mall.getCashList().count(), 2U);
    const MallItem* priced = mall.getCashList().getObjectAtIndex(0);
    const MallItem* unpriced = mall.getCashList().getObjectAtIndex(1);

    EXPECT_EQ(priced->GetIapInfo("cash_7"), "$ 4.99");
    EXPECT_EQ(priced->GetIapValue("cash_7"), 4);
    // Without a price, the number at the end of the product's name is used, and a name without one
    // is worth 0. A price in the table goes first: "cash_7" costs 4.99 above, with 4 as its whole
    // value.
    EXPECT_EQ(unpriced->GetIapInfo("cash_2"), "$2");
    EXPECT_EQ(unpriced->GetIapValue("other"), 0);
    EXPECT_FALSE(priced->getFree() || unpriced->getFree());
    EXPECT_TRUE(mall.GetDollItem(80004)->getFree());
    EXPECT_EQ(mall.GetDollItem(80005), nullptr);
    EXPECT_TRUE(mall.getGoldList().empty());
}

TEST_F(GameTables, OutlinesAreScaledByTheirKindOfName) {
    struct Case {
        const char* name;
        int vertices;
        float rightmost;
    };
    // The factor follows the prefix, even if the name has no outline of its own: "net_9" gets the
    // default outline times 0.75, and the empty name gets it unscaled.
    const Case cases[] = {{"fish_10101", 4, 26.8f}, {"fish_11102", 6, 250.5f},   {"net_1", 8, 32.2f * 0.75f},
                          {"hook_1", 4, 10.9f},     {"net_9", 6, 22.8f * 0.75f}, {"", 6, 22.8f}};
    for (const Case& c : cases) {
        b2PolygonShape shape;
        HSStatic::SetPolyShape(&shape, c.name);
        EXPECT_EQ(shape.m_count, c.vertices) << c.name;
        // Box2D starts a polygon's hull at its rightmost point, so vertex 0 shows the scale.
        EXPECT_FLOAT_EQ(shape.m_vertices[0].x, c.rightmost) << c.name;
    }
}

}  // namespace
