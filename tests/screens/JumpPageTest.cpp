/*
 * Feeds one running game a table of addresses from the host and checks for each which screen comes
 * up, which shop page it shows and whether kEventStartGame is heard. The rows share that game, so
 * a row that opens the shop goes back to GameLayer before the next one starts.
 */
#include "core/EventManager.h"
#include "mirel/Strings.h"
#include "screens/shop/MallLayer.h"
#include "support/GameTest.h"
#include "support/StateTest.h"

namespace {

class JumpPage : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play("wait 1")); }
};

TEST_F(JumpPage, TheHostsAddressChoosesTheShopsPage) {
    struct Case {
        const char* address;
        const char* top;  ///< the screen that opens
        MallPageType page;
        bool startsGame;
    };
    // An empty index still opens the shop, on the gold page, while a query without index opens
    // none. The page is compared only when a MallLayer is on top, so the other rows leave it as
    // {}.
    const Case cases[] = {
        {"shop?index=1", "MallLayer", kMallPageDoll, true},
        {"shop?index=3", "MallLayer", kMallPageCash, true},
        {"shop?index=2", "MallLayer", kMallPageGold, true},
        {"shop?from=mail&index=3&x=1", "MallLayer", kMallPageCash, true},
        {"shop?index=", "MallLayer", kMallPageGold, true},
        {"shop", "GameLayer", {}, true},
        {"shop?from=mail", "GameLayer", {}, true},
        {"duel", "GameLayer", {}, false},
        {"adswall", "GameLayer", {}, false},
        {"", "GameLayer", {}, false},
    };
    const auto log = EventLog::Listen({kEventStartGame});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        log->heard.clear();
        ASSERT_TRUE(Play(mrFormat("host JumpPage [\"%s\"] \n expect top %s", c.address, c.top)));
        EXPECT_EQ(log->heard.size(), c.startsGame ? 1U : 0U);
        if (auto* shop = dynamic_cast<MallLayer*>(playtest::TopScreen())) {
            EXPECT_EQ(shop->getCurPageType(), c.page);
            ASSERT_TRUE(Play("back \n wait 0.5 \n expect top GameLayer"));
        }
    }
    // One element means one call over the whole table, so this check has to follow the loop.
    EXPECT_THAT(stage.host.ArgumentsOf("ShowAppList"), testing::ElementsAre(""));
}

}  // namespace
