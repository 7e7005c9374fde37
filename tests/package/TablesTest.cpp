/*
 * Checks that the packed data tables agree with each other and with the pictures and texts they
 * refer to. Each test launches the game first, then walks a table and builds the frame names and
 * text keys that belong to a row. IsAFrame looks such a name up in the frame cache, and HasAText
 * looks up the key. Counts are checked as well, so that a table that loaded short cannot pass just
 * because its loop had little to do.
 */
#include <set>

#include "core/HSStatic.h"
#include "data/BoxBase.h"
#include "data/ExchangeBase.h"
#include "data/FishBase.h"
#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "data/MallData.h"
#include "render/SpriteFrame.h"
#include "support/GameTest.h"

using std::to_string;
using testing::Contains;
using testing::HasSubstr;

namespace {

MATCHER(IsAFrame, "") { return FrameCache::Get().Find(arg) != nullptr; }
MATCHER(HasAText, "") { return !Text(arg).empty(); }

// Both chests and recipes lead to dolls, so they share this check. Doll 5, for instance, needs the
// frame doll_5.png, a row in the mall data and three texts such as "mall doll title 5". A gap does
// not stop the check, so one run lists them all.
void ExpectDoll(int id) {
    EXPECT_THAT("doll_" + to_string(id) + ".png", IsAFrame());
    EXPECT_NE(Tables().getMallData()->GetDollItem(id), nullptr) << id;
    for (const char* key : {"mall doll title ", "mall doll desc ", "mall doll desc func "}) {
        EXPECT_THAT(key + to_string(id), HasAText());
    }
}

class PackedTables : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(PackedTables, EveryLookOfEveryFishHasItsFramesAndEveryGoldenOneAChest) {
    ASSERT_EQ(Tables().getFishBaseData().count(), 13u);
    for (FishBase* kind : Tables().getFishBaseData()) {
        for (const std::string& look : kind->getFishIds()) {
            for (const char* action : {"move", "capture", "defence"}) {
                // The at calls throw for a look or an action without an entry, which fails the
                // test too.
                EXPECT_THAT(Tables().getFishAnimations().at(look).at(action), testing::Each(IsAFrame()));
            }
        }
        const bool canBeGolden = kind->getSpecialFishAppearChance() > 0;
        // The two sides must agree: a kind with a chance of a golden fish has exactly two looks,
        // and a kind without that chance must not have two.
        EXPECT_EQ(canBeGolden, kind->getFishIds().size() == 2) << kind->getId();
        if (!canBeGolden) continue;
        EXPECT_EQ(kind->getMinNum(), 1) << "only a lone fish can be golden: " << kind->getId();
        EXPECT_NE(Tables().GetBox(kind->getTreasureBoxId()), nullptr) << kind->getId();
    }
}

TEST_F(PackedTables, EveryChestCanDealFiveCardsOfEitherSortAndEveryDollCanBeWon) {
    std::set<int> dolls;
    for (int id = 40001; id <= 40005; ++id) {
        const BoxBase* box = Tables().GetBox(id);
        ASSERT_NE(box, nullptr) << id;
        // The last digit of the id picks the picture, so 40001 needs box_1.png.
        EXPECT_THAT("box_" + to_string(id % 10) + ".png", IsAFrame());
        EXPECT_GE(box->getGiftItems().size(), 5u) << id;
        EXPECT_GE(box->getDollItems().size(), 5u) << id;
        for (const _DollItem& doll : box->getDollItems()) dolls.insert(doll.id);
    }
    // The set counts a doll once however many chests offer it, so the five chests together must
    // cover exactly this many kinds.
    EXPECT_EQ(dolls.size(), static_cast<size_t>(kDollKinds));
    for (const int doll : dolls) ExpectDoll(doll);
}

TEST_F(PackedTables, EveryRecipeSellsABonusThatTheGameReadsAndShowsTheFishItIsFor) {
    // Maps each bonus name that a recipe may use to the look of the fish it concerns, or to an
    // empty string if it concerns no single fish.
    std::map<std::string, std::string> fishOfBonus{{"exp_add", ""}, {"cannon_colddown_time", ""}, {"refundValue", ""}};
    for (FishBase* kind : Tables().getFishBaseData()) {
        const std::string& look = kind->getFishIds().front();
        // The key takes four characters of the look and a 0, so look 10401 gives gold_add_10400,
        // while the key for golden fish below uses the whole look.
        fishOfBonus["gold_add_" + look.substr(0, 4) + "0"] = look;
        if (kind->getSpecialFishAppearChance() > 0) fishOfBonus["special_fish_appear_" + look] = look;
    }

    ASSERT_EQ(Tables().getExchangeDict().count(), 12u);
    for (const auto& [id, recipe] : Tables().getExchangeDict()) {
        SCOPED_TRACE(id);
        // Must stay an ASSERT: the lookup with [] on the next line would quietly add an unknown
        // bonus as one without a fish.
        ASSERT_THAT(fishOfBonus, Contains(testing::Key(recipe->getFunction())));
        const std::string& fish = fishOfBonus[recipe->getFunction()];
        // A bonus for look 10401 needs "fish:10401|" in its description. Without a fish, a full
        // stop is enough to show that there is a sentence.
        EXPECT_THAT(Text("collection desc " + id), HasSubstr(fish.empty() ? "." : "fish:" + fish + "|"));
        EXPECT_GE(recipe->getValue(), recipe->getFunction() == "exp_add" ? 1000 : 1);
        EXPECT_GE(recipe->getMax(), recipe->getValue());
        EXPECT_THAT("collection background " + id, HasAText());
        EXPECT_THAT("collect_" + id + ".png", IsAFrame());
        for (const auto& [doll, count] : recipe->getDolls()) ExpectDoll(doll);
    }
}

TEST_F(PackedTables, EveryOfferHasAPictureAndAPrice) {
    const MallData& mall = *Tables().getMallData();
    for (const auto* list : {&mall.getGoldList(), &mall.getDollList(), &mall.getCashList(), &mall.getAddonList()}) {
        EXPECT_GT(list->count(), 0u);
        for (MallItem* offer : *list) {
            EXPECT_THAT(offer->getIcon() + ".png", IsAFrame());
            EXPECT_THAT(offer->getCorner(), testing::AnyOf("", "hot", "promotion"));
            // Compares two truth values, so exactly one of the prices must be above zero. An offer
            // with both prices fails, as does one with neither.
            EXPECT_NE(offer->getCash() > 0, offer->getRMB() > 0) << offer->getIcon();
        }
    }
}

}  // namespace
