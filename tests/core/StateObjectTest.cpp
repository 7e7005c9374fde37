/*
 * Checks what the shared state object writes into its files and what it makes of them when they
 * come back changed or damaged. Except for the grey copies, the tests alter a save, a package file
 * or an answer of the host, restart the game, and compare what `gStatic` then holds. The restart
 * has to stand between change and check, because the new contents are taken in while the game
 * starts.
 */
#include "render/Texture.h"
#include "support/StateTest.h"

namespace {

using GameState = StateTest;
using testing::Pair;

TEST_F(GameState, SettingsAreWrittenOnTheFirstStartAndComeBack) {
    EXPECT_TRUE(gStatic->getFirstGame());
    EXPECT_EQ(ReadSave("hsstatic.dat"), R"({"OrderInfo":"[]","first_game":1,"first_login_time":1700049600000,)"
                                        R"("music":1,"promotion_award":0,"sound":1})");
    gStatic->setMusic(false);
    gStatic->AddPromotionAward(12);
    // The later clock would show up in the first login time if the second start wrote it anew.
    stage.clock.Advance(100);

    Restart();
    EXPECT_FALSE(gStatic->getFirstGame());
    EXPECT_FALSE(gStatic->getMusic());
    EXPECT_TRUE(gStatic->getSound());
    EXPECT_EQ(gStatic->getPromotionAward().get(), 12);
    EXPECT_EQ(gStatic->getFirstLoginGame(), 1700049600000);

    WriteSave("hsstatic.dat", R"({"OrderInfo":"[\"a\"]","SMSOrder":"[","sound":"off"})");
    Restart();
    EXPECT_EQ(HSStatic::CallMainThread("GetOrderInfo", ""), R"(["a"])");
    EXPECT_EQ(gStatic->getSMSOrders()->Size(), 0);
    EXPECT_TRUE(gStatic->getSound());
}

TEST_F(GameState, DamagedFilesAreMovedAsideAndNeverOverEachOther) {
    for (const std::string name : {"sd.sd", "hsstatic.dat", "diary.dat"}) {
        SCOPED_TRACE(name);
        WriteFile(name, "torn");
        Restart();
        // The torn file already holds the name ending in `.damaged`, so this one has to be moved
        // to `.damaged.2`.
        WriteSave(name, "not JSON");
        Restart();
        gStatic->SaveData();
        EXPECT_EQ(files::Read(HomePath(name + ".damaged")), "torn");
        EXPECT_EQ(ReadSave(name + ".damaged.2"), "not JSON");
        EXPECT_NE(MRJson::Decode(ReadSave(name)), nullptr);
        EXPECT_EQ(Player().getGoldNum(), 500);
    }
}

TEST_F(GameState, ScreenshotsGoToTheCardOnlyWhenThereIsOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"no sd card", HomePath("FishShareResource/")},
        {"", HomePath("FishShareResource/")},
        {HomePath("card"), HomePath("card/FishShareResource/")},
    };
    for (const auto& [answer, folder] : cases) {
        stage.host.answers["GetSDCardPath"] = answer;
        Restart();
        EXPECT_EQ(gStatic->getPrintScreenPath(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

TEST_F(GameState, TextsAreReadUpToAStrayQuoteAndMissingOnesAreNoted) {
    ChangePackage("SharedResources/Localizable.strings", R"(/* a comment */
"a" = "old";
"b" = "one\ntwo %@";  "a" = "new";
// a "stray quote)");
    Restart();
    EXPECT_EQ(Text("c"), "");
    // The later "a" replaces the earlier one. In "b" the escape, two characters in this raw
    // string, becomes a carriage return and a line feed, and `%@` becomes `%s`.
    EXPECT_THAT(gStatic->getTextTable(), testing::ElementsAre(Pair("a", "new"), Pair("b", "one\r\ntwo %s")));
    EXPECT_TRUE(getMissing().contains("c"));
}

TEST_F(GameState, AGreyCopyIsWrittenOnceAndLoadedAsATexture) {
    Image red(1, 1);
    red.At(0, 0) = kRed;
    gStatic->AddGrayImage("dolls/red.png", &red);
    // A second copy made from white would be much lighter than 76, so the check below fails if the
    // file is written again.
    red.At(0, 0) = kWhite;
    gStatic->AddGrayImage("dolls/red.png", &red);

    EXPECT_EQ(Image::Load(HomePath("HaulShoal/red.png"))->At(0, 0), (Color{76, 76, 76}));
    EXPECT_EQ(gStatic->GetGrayImage("dolls/red.png")->getSize(), Size(1, 1));
}

}  // namespace
