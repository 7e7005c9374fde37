/*
 * Runs the whole game under the desktop's host and checks the answers it gives to the game's
 * commands. Commands go in through `host.Call`; the effects show in its list of dialogs, in the
 * player and in the settings. Some effects come only after a while, so the tests let the stage run
 * before they look. Dialogs stay in the list until a test removes them.
 */
#include <SDL.h>

#include <filesystem>

#include "DesktopHost.h"
#include "core/GameApplication.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "support/EngineTest.h"

namespace {

/// The real game under the desktop's host.
class Desktop : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        // The host must be in place before the launch, because the game already calls it while it
        // starts.
        Host::Install(&host);
        ASSERT_TRUE(stage.Launch(game));
        stage.Wait(0.5);
    }

    void Restart() {
        // Sends the game to the background first, so that it can save before it is launched again
        // over the same home folder.
        stage.Background();
        Launch();
    }

    // Members are destroyed in reverse order, so the host declared first outlives the game and the
    // stage that use it.
    desktop::DesktopHost host;
    GameApplication game;
    playtest::Stage stage;
};

TEST_F(Desktop, APurchaseIsCreditedOnlyOnYes) {
    const struct {
        const char* command;
        const char* argument;
        int gold;
        int cash;
    } purchases[] = {{"BuyCash", R"([70,"fish001"])", 0, 70},
                     {"BuyAddon", R"(["fish007"])", 1200, 150},
                     {"BuyGold", R"(["fish009"])", 500, 0}};
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.command);
        // Read anew for each purchase, since the player keeps what the earlier ones brought.
        const float gold = Player().getGoldNum();
        const int cash = Player().getCashNum();
        host.Call(purchase.command, purchase.argument);
        stage.Wait(1);
        ASSERT_EQ(host.getDialogs().size(), 1);
        EXPECT_THAT(host.getDialogs()[0].text, testing::HasSubstr("nothing is charged"));
        EXPECT_EQ(Player().getGoldNum() + Player().getCashNum(), gold + cash);

        // Empties the list before the callback runs, so that the next purchase again finds exactly
        // one dialog.
        std::exchange(host.getDialogs(), {})[0].onYes();
        stage.Wait(1);
        // The amounts are compared after a restart, so a credit that was never saved fails the
        // test.
        Restart();
        EXPECT_EQ(Player().getGoldNum(), gold + purchase.gold);
        EXPECT_EQ(Player().getCashNum(), cash + purchase.cash);
    }
}

TEST_F(Desktop, SilenceAndTheDeviceIdLastOverARestart) {
    const std::string id = Player().getDeviceID();
    gStatic->setMusic(false);
    gStatic->setSound(false);
    Restart();
    EXPECT_FALSE(gStatic->getMusic() || gStatic->getSound());
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(Player().getDeviceID(), id);
}

TEST_F(Desktop, SoundIsOnUnlessMusicAndSoundAreBothOff) {
    const struct {
        bool music;
        bool sound;
        const char* answer;
    } settings[] = {{true, true, "On"}, {false, true, "On"}, {true, false, "On"}, {false, false, "Off"}};
    for (const auto& setting : settings) {
        gStatic->setMusic(setting.music);
        gStatic->setSound(setting.sound);
        EXPECT_EQ(host.Call("CheckYDSoundSet", ""), setting.answer) << setting.music << setting.sound;
    }
}

TEST_F(Desktop, WhatNoServiceStandsBehindIsSaidOrOnlyLogged) {
    EXPECT_EQ(host.Call("RequestRedeem", R"(["FISH-123"])"), "");
    ASSERT_EQ(host.getDialogs().size(), 1);
    EXPECT_THAT(host.getDialogs()[0].text, testing::HasSubstr("No service for redeem codes"));
    // A dialog without `onYes` only informs; there is nothing to agree to.
    EXPECT_FALSE(host.getDialogs()[0].onYes);
    host.getDialogs().clear();

    const float gold = Player().getGoldNum();
    const int cash = Player().getCashNum();
    for (const char* command : {"Analytics_buy", "Analytics_use", "ShowAds", "HideAds", "ShowAppList", "share",
                                "DownloadAPK", "onEvent", "login", "GetPromotionAward", "first_7_coin"}) {
        EXPECT_EQ(host.Call(command, R"(["x",1,2])"), "") << command;
    }
    // Leaves time for a dialog or a credit that would come late.
    stage.Wait(1);
    EXPECT_TRUE(host.getDialogs().empty());
    EXPECT_EQ(Player().getGoldNum(), gold);
    EXPECT_EQ(Player().getCashNum(), cash);
}

TEST_F(Desktop, ServicesAreReal) {
    EXPECT_TRUE(std::filesystem::is_directory(gStatic->getDownloadPath()));

    host.Call("SetEffectVolume", "[70]");
    // The volume is read on a scale a tenth of the one it is set on: 70 comes back as 7.
    EXPECT_FLOAT_EQ(std::stof(host.Call("GetEffectVolume", "")), 7);

    const auto heightAt = [&](const std::string& width) {
        return std::stoi(host.Call("GetInfoHeight", R"(["more fish in the sea",22,"default",)" + width + "]"));
    };
    // At a width of 80 the text must wrap onto further lines, which at least doubles the height it
    // has at 800.
    EXPECT_GE(heightAt("80"), 2 * heightAt("800"));

    host.Call("CopyText", "HS-7F3K");  // the bare code, not an array
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "HS-7F3K");
    // SDL hands over a copy that the caller has to free, and the check above lets the test go on
    // to this line even when it fails.
    SDL_free(copied);
}

}  // namespace
