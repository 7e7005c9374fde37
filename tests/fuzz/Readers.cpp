// The readers of files and of answers from the network.
#include <filesystem>

#include "BuildSettings.h"
#include "Target.h"
#include "core/HSStatic.h"
#include "data/GlobalData.h"
#include "data/MallData.h"
#include "data/SceneData.h"
#include "mirel/FileStore.h"
#include "mirel/GameDataFile.h"
#include "mirel/MRJson.h"
#include "mirel/Unzip.h"
#include "mirel/cipher/DataFileCipher.h"
#include "mirel/http/AsyncHttpRequest.h"
#include "mirel/http/AsyncHttpResponse.h"
#include "mirel/http/HttpBuffer.h"
#include "platform/Files.h"
#include "scene/fish/FishGroup.h"
#include "stage/Stage.h"
#include "support/EmptyApplication.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// An input's first line, and the rest.
std::pair<std::string, std::string> SplitOffName(const std::string& input) {
    // "mall\n{}" gives "mall" and "{}". Without a line break both parts are empty; an empty name
    // matches no table or save, so the caller treats the input as a whole file.
    const std::size_t end = input.find('\n');
    if (end == std::string::npos) return {};
    return {input.substr(0, end), input.substr(end + 1)};
}

/// The game-wide state in an empty scene, on a copy of the package whose files may be replaced.
class StateTarget : public Target {
protected:
    StateTarget() {
        // The copy comes first and the folders are set before anything loads, so the engine and
        // the game data read from the copy from the start.
        fs::copy(files::FindPackage(), PathOf("package"), fs::copy_options::recursive);
        files::SetFolders(PathOf("package"), stage_.getHome());
        Require(stage_.Launch(application_), "the engine did not start");
        HSStatic::InitGameData();
        Require(gStatic, "the game data did not load");
    }

    std::string PathOf(const std::string& name) const { return stage_.getHome() + "/" + name; }

private:
    // Declared before the stage, which is launched with it, and therefore destroyed after it.
    EmptyApplication application_;
    playtest::Stage stage_;
};

/// An input is a save's name and, from the next line, its JSON; any other input is a whole enciphered file. Whatever
/// the game makes of it, the file that it then writes must load again.
class SavesTarget : public StateTarget {
    static constexpr const char* kSaves[] = {"sd.sd", "hsstatic.dat", "diary.dat"};

    bool isJson() const override { return true; }

    std::vector<std::string> MakeSeeds() override {
        // Gives the player some money, a tool, a box, an order and a catch before saving, so that
        // the seeds show the mutator filled lists and not just empty ones.
        Player().Credit({.gold = 900, .cash = 20, .doll = 80001});
        Player().AddTool(90002, 1);
        Player().AddBox(_TeasureBox::New({100, 200}, 1, 2));
        gStatic->getSMSOrders()->Append(MRJson::NewString("order"));
        CatchFish();
        gStatic->SaveData();

        // The first seed is the file's raw content without a name line, for the enciphered form of
        // input. The others carry a name and readable JSON.
        std::vector<std::string> seeds{*gGetFile(PathOf("hsstatic.dat"), false)};
        for (const std::string name : kSaves) seeds.push_back(name + "\n" + *gGetFile(PathOf(name)));
        return seeds;
    }

    void Feed(const std::string& input) override {
        auto [name, json] = SplitOffName(input);
        // A known name has its JSON saved through the game's own writer, so that changes reach the
        // parser behind the cipher. Anything else is written byte for byte as hsstatic.dat.
        if (std::find(std::begin(kSaves), std::end(kSaves), name) != std::end(kSaves)) {
            gSaveFile(PathOf(name), json);
        } else {
            name = "hsstatic.dat";
            WriteFile(PathOf(name), input);
        }
        LoadAndSave(name);
        // The first load may rightly have found the input damaged and put it aside. Clearing that
        // mark makes the second load judge only what the game wrote itself.
        fs::remove(PathOf(name + ".damaged"));
        Require(fs::exists(PathOf(name)), "nothing was saved");
        LoadAndSave(name);
        Require(!fs::exists(PathOf(name + ".damaged")), "the game cannot read what it wrote");
    }

    // Loads a save, works on the loaded values and writes them back. The player is a new object
    // each time, while the diary and the settings go into the shared gStatic and so carry over
    // from one input to the next.
    static void LoadAndSave(const std::string& name) {
        if (name == "sd.sd") {
            SceneData* player = SceneData::New();
            player->Decode();
            player->checkIsLaterDay(gStatic->getTodayTime());
            player->SetExp(1);
            player->Encode();
        } else if (name == "diary.dat") {
            gStatic->LoadDiary();
            gStatic->UpdateOldDiaryDate();
            // Adds a catch to whatever diary was loaded, so that the merging code meets odd
            // entries as well.
            CatchFish();
            gStatic->SaveDiary();
        } else {
            gStatic->ImportSetting();
            gStatic->SaveSetting();
        }
    }

    static void CatchFish() { gStatic->SetDiaryData(MRJson::Decode(R"({"10101":{"One_Times":1}})")); }
};

/// An input is a table's name and, from the next line, its JSON; any other input is a whole enciphered file.
class TablesTarget : public StateTarget {
    static constexpr const char* kTables[] = {"fish_type_info", "track", "box_info",
                                              "exchange",       "mall",  "queue_track_1"};
    /// Stands in for the tables that an input does not name, which would take most of the time.
    static constexpr char kEmptyTable[] = R"({"fish_types":[],"fish_hook_list":[],"fish_assets":{}})";

    static std::string FileOf(const std::string& table) { return "res/data/" + table + ".jscry"; }
    // Enciphers with the build's own key, because the loader expects it; plain JSON would not get
    // as far as the table's parser.
    static void WriteTable(const std::string& table, const std::string& json) {
        WriteFile(files::FullPath(FileOf(table)), EncipherDataFile(json, build_settings::kDataFileKey));
    }

    bool isJson() const override { return true; }

    std::vector<std::string> MakeSeeds() override {
        // Read before the loop, which overwrites this file along with the others.
        std::vector<std::string> seeds{*files::Read(FileOf("mall"))};
        for (const std::string table : kTables) {
            seeds.push_back(table + "\n" + gGetJSFile(FileOf(table))->ToString());
            // Feed relies on this side effect: after the seeds are made, all the listed tables are
            // empty, and an input fills just the one it names.
            WriteTable(table, kEmptyTable);
        }
        return seeds;
    }

    void Feed(const std::string& input) override {
        const auto [table, json] = SplitOffName(input);
        if (std::find(std::begin(kTables), std::end(kTables), table) == std::end(kTables)) {
            // A whole enciphered file is read straight from memory and touches no table on disk.
            gGetJSFileWithDes(input.data(), input.size());
        } else if (table == "queue_track_1") {
            FishGroup* formation = FishGroup::New(MRJson::Decode(json));
            // New may give null for a formation it cannot use, which ends the loop at once. The
            // limit of 20 bounds the work, whatever the input says about its length.
            for (int fish = 0; formation && fish < 20; ++fish) formation->GetFish();
        } else {
            WriteTable(table, json);
            // The tables are looked up only if they load; a null result is an allowed answer to
            // bad JSON.
            if (const GlobalData* tables = GlobalData::New()) LookThingsUp(*tables);
            // Puts the empty table back, so that the next input does not meet this one's data.
            WriteTable(table, kEmptyTable);
        }
    }

    // Loading alone would miss faults that show only in use. The lookups therefore also ask for an
    // empty name and an index of -1, and for ids that the input may have removed.
    static void LookThingsUp(const GlobalData& tables) {
        tables.RandomFish("");
        tables.GetFishGold("10101");
        tables.RandomPath(-1, true);
        tables.RandomBigFishPath();
        for (const MallItem* item : tables.getMallData()->getCashList()) item->GetIapValue("cash_7");
    }
};

class TextsTarget : public StateTarget {
    static constexpr char kFile[] = "SharedResources/Localizable.strings";

    // Has to run before the first Feed, which overwrites the file that it reads.
    std::vector<std::string> MakeSeeds() override { return {*files::Read(kFile)}; }

    void Feed(const std::string& input) override {
        WriteFile(files::FullPath(kFile), input);
        // A new object reads the texts, so gStatic is not the one loading them. The pool that is
        // emptied after each input frees it.
        Create<HSStatic>()->LoadTextInfo();
    }
};

// Needs no engine, game data or connection: the response is filled by hand from the input, and one
// header is then looked up in it.
class HeadersTarget : public Target {
    void Feed(const std::string& input) override {
        AsyncHttpRequest request(0);
        const HttpBuffer headers(input);
        const auto response = AsyncHttpResponse::New(&request);
        response->SetHeaders(&headers);
        response->GetHeader("Content-Type", true);
    }
};

/// Nothing may appear beside the folder that the archive is extracted into.
class ZipTarget : public Target {
    void Feed(const std::string& input) override {
        // The archive and its folder lie side by side in the home folder, so an entry such as
        // "../x" would land next to them.
        const std::string archive = stage_.getHome() + "/a.zip";
        const std::string folder = stage_.getHome() + "/out";
        WriteFile(archive, input);
        gUnzip(archive, folder);
        fs::remove(archive);
        fs::remove_all(folder);
        // With the archive and the folder gone, whatever is left came from an entry that climbed
        // out. This needs a home that is empty to begin with, so nothing else may write there; the
        // stage is never launched.
        Require(fs::is_empty(stage_.getHome()), "an entry left its folder");
    }

    playtest::Stage stage_;
};

}  // namespace

// These stand outside the unnamed namespace so that the table of targets can refer to them, while
// the classes stay private to this place.
std::unique_ptr<Target> NewSavesTarget() { return std::make_unique<SavesTarget>(); }
std::unique_ptr<Target> NewTablesTarget() { return std::make_unique<TablesTarget>(); }
std::unique_ptr<Target> NewTextsTarget() { return std::make_unique<TextsTarget>(); }
std::unique_ptr<Target> NewHeadersTarget() { return std::make_unique<HeadersTarget>(); }
std::unique_ptr<Target> NewZipTarget() { return std::make_unique<ZipTarget>(); }

}  // namespace fuzz
