/*
 * Runs the real application from its launch to its shutdown on a test stage: missing data, the
 * update question, the splash pages, and going to the background and back. The host's answers are
 * prepared before the launch, and commands are sent before or after it, so that each test stops
 * the start-up at a chosen point. Several tests then read the save files directly, to see what a
 * quit or a pause has written.
 */
#include "core/GameApplication.h"
#include "core/GameUpdateDialog.h"
#include "core/LogoLayer.h"
#include "nodes/Sprite.h"
#include "platform/Audio.h"
#include "scene/GameLayer.h"
#include "stage/Search.h"
#include "support/StateTest.h"

namespace {

using playtest::FindVisible;
using testing::ElementsAre;

class StartUp : public StateTest {
protected:
    // Runs before the game member is destroyed, so the director never outlives the application it
    // was started with. Tests that have already shut down come through here a second time.
    ~StartUp() override { Director::Get().Shutdown(); }
    // The base's own start is left out, because the launch is what these tests check.
    void SetUp() override {}

    void Launch() {
        ASSERT_TRUE(stage.Launch(game));
        stage.Wait(0.2);
    }
    // The host's answer must be in place before the launch asks for it. The result follows later
    // as a command, the way the Java side sends it.
    void LaunchWithUpdateResult(const std::string& result) {
        stage.host.answers["CheckGameUpdate"] = "platform-91";
        Launch();
        HSStatic::CallMainThread("UpdateResult", result);
        stage.Wait(0.2);
    }
    // Taps the centre of the first sprite that shows the picture. A failed assertion leaves only
    // this helper, and the test goes on.
    void Press(const std::string& picture) {
        const auto sprites = playtest::FindPicture(picture);
        ASSERT_FALSE(sprites.empty()) << picture;
        stage.Tap(sprites[0]->ToWorld(sprites[0]->getCentre()));
        stage.Wait(0.1);
    }
    static bool InGame() { return !FindVisible<GameLayer>().empty(); }

    GameApplication game;
};

// The command is sent before the game exists, so it has to wait in the queue until there is a
// player to credit.
TEST_F(StartUp, EntersTheGameWithCommandsThatCameBeforeIt) {
    HSStatic::CallMainThread("AddCash", "[7]");
    Launch();
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Player().getCashNum(), 7);
    EXPECT_THAT(stage.host.ArgumentsOf("onEvent"), testing::Contains(R"(["AppLaunched"])"));
}

TEST_F(StartUp, MissingGameDataIsNamedAndEndsTheProgramWithoutASave) {
    for (const std::string table : {"mall", "box_info", "track", "fish_type_info"}) {
        ChangePackage("res/data/" + table + ".jscry", std::nullopt);
        Launch();
        EXPECT_FALSE(stage.isRunning());
        // A status other than zero tells this end apart from an ordinary quit.
        EXPECT_NE(Director::Get().getExitStatus(), 0);
        ASSERT_FALSE(stage.host.messageBoxes.empty());
        EXPECT_THAT(stage.host.messageBoxes.back().text, testing::HasSubstr(table + ".jscry"));
    }
    // None of the failed starts may have written any of the three saves.
    for (const char* save : {"sd.sd", "hsstatic.dat", "diary.dat"}) EXPECT_FALSE(gIsExistFile(HomePath(save)));
}

TEST_F(StartUp, TheUpdateResultDecidesWhatFollows) {
    struct Case {
        const char* result;
        bool running, inGame;
    };
    // An unreadable result keeps the program waiting outside the game, 3 lets the player in, and 4
    // or an empty list ends the program.
    for (const Case& c :
         {Case{"garbage", true, false}, {"[3]", true, true}, {"[4]", false, false}, {"[]", false, false}}) {
        SCOPED_TRACE(c.result);
        LaunchWithUpdateResult(c.result);
        EXPECT_EQ(stage.isRunning(), c.running);
        // The scene is searched only while the program still runs.
        EXPECT_EQ(stage.isRunning() && InGame(), c.inGame);
    }
}

TEST_F(StartUp, AForcedUpdateCanOnlyBeTakenOrQuit) {
    // A leading 1 marks the forced update and 2 the optional one. Taking the update passes the
    // address to the host and leaves the screen open; cancelling a forced one ends the program.
    LaunchWithUpdateResult(R"([1,"Bigger fish","http://127.0.0.1/game"])");
    EXPECT_TRUE(playtest::ShowsText("Bigger fish"));
    Press("update_game_update_btn_en.png");
    EXPECT_THAT(stage.host.ArgumentsOf("DownloadAPK"), ElementsAre("http://127.0.0.1/game"));
    Press("update_game_cancel_en.png");
    EXPECT_FALSE(stage.isRunning());
}

TEST_F(StartUp, CancellingAnOptionalUpdateEntersTheGameWithWhatWasBoughtMeanwhile) {
    LaunchWithUpdateResult(R"([2,"Bigger fish",""])");
    // Bought while the update screen is still open. It is credited once the game is entered: the
    // initial 500 and the 500 of a first purchase make 1000.
    HSStatic::CallMainThread("AddGold", "");
    stage.Wait(1);
    Press("update_game_cancel_en.png");
    stage.Wait(2);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Player().getGoldNum(), 1000);
}

TEST_F(StartUp, CashBoughtOnTheUpdateScreenSurvivesQuittingThere) {
    LaunchWithUpdateResult(R"([1,"Bigger fish",""])");
    HSStatic::CallMainThread("AddCash", "[7]");
    stage.Wait(0.2);
    Press("update_game_cancel_en.png");
    // Called here and not left to the destructor, so that the save is on disk before the next line
    // reads it.
    Director::Get().Shutdown();
    EXPECT_EQ(MRJson::Decode(ReadSave("sd.sd"))->GetInt("cash_num"), 7);
}

TEST_F(StartUp, TheBackKeyDoesNotReachTheGameBehindTheUpdateScreen) {
    LaunchWithUpdateResult(R"([2,"Bigger fish",""])");
    const unsigned screens = gStatic->getLayerStack().count();
    // The game's screens are already on the stack behind the update screen, so a key that got
    // through would change their number.
    stage.PressBack();
    EXPECT_EQ(gStatic->getLayerStack().count(), screens);
}

TEST_F(StartUp, TheBackgroundSavesAndSilencesAndTheForegroundResumes) {
    ASSERT_TRUE(stage.Launch(game));
    stage.Background();  // before there is anything to save
    stage.Foreground();
    stage.Wait(0.2);

    // Begins only now, so the early round above does not count and exactly one event of each kind
    // is expected.
    const auto log = EventLog::Listen({kEventEnterBackground, kEventEnterForeground});
    Player().setCashNum(42);
    stage.Background();
    EXPECT_EQ(MRJson::Decode(ReadSave("sd.sd"))->GetInt("cash_num"), 42);
    EXPECT_EQ(audio::getMusicName(), "");
    stage.Foreground();
    EXPECT_NE(audio::getMusicName(), "");
    EXPECT_THAT(log->heard,
                ElementsAre(testing::Pair(kEventEnterBackground, 0), testing::Pair(kEventEnterForeground, 0)));
}

TEST_F(StartUp, ShuttingDownLeavesNoObjectBehind) {
    // Taken before the first launch; every round must come back to it. The repeated "[3]" also
    // checks a second launch in the same process, and the last round shuts down with the update
    // screen open.
    const int before = Object::getLiveCount();
    for (const char* result : {"[3]", "[3]", R"([2,"",""])"}) {
        LaunchWithUpdateResult(result);
        stage.Wait(3);
        Director::Get().Shutdown();
        EXPECT_EQ(gStatic, nullptr);
        EXPECT_EQ(Object::getLiveCount(), before) << result;
    }
}

TEST_F(StartUp, GreyCopiesCanBeMadeFromTheSheetsThatItLoads) {
    Launch();
    gStatic->LoadGrayImage();
    for (const std::string name : {"doll_80012.png", "collect_91001.png", "collect_90001.png"}) {
        EXPECT_TRUE(gIsExistFile(HomePath("HaulShoal/" + name))) << name;
    }
}

TEST_F(StartUp, TheSplashSequenceShowsOnePageAtATime) {
    ASSERT_TRUE(stage.Launch(game));
    // There was no wait after the launch, so the splash is still up and its pages are turned by
    // hand.
    LogoLayer* logo = FindVisible<LogoLayer>().at(0);
    for (const char* picture : {"iphone01.jpg", "iphone03.jpg"}) {
        logo->UpdateLogo();
        // Two sprites at each step mean that the page before is gone.
        EXPECT_EQ(FindVisible<Sprite>().size(), 2U);
        EXPECT_FALSE(playtest::FindPicture(picture).empty());
    }
    // The third call leaves the pictures behind and shows the loading text at its initial 0%.
    logo->UpdateLogo();
    EXPECT_TRUE(playtest::ShowsText("Loading...") && playtest::ShowsText("0%"));
}

}  // namespace
