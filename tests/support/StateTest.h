#pragma once

#include <filesystem>

#include "BuildSettings.h"
#include "core/EventManager.h"
#include "core/HSStatic.h"
#include "data/SceneData.h"
#include "mirel/FileStore.h"
#include "mirel/MRJson.h"
#include "mirel/cipher/DataFileCipher.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

/// Remembers the events of the types that it listens for.
class EventLog : public Object {
public:
    static Retained<EventLog> Listen(std::initializer_list<EventType> types) {
        auto log = CreateRetained<EventLog>();
        for (EventType type : types) Events().Register(type, log.get(), &EventLog::Note);
        return log;
    }

    std::vector<std::pair<EventType, int>> heard;
    /// The JSON that the latest event carried, as text; empty for none.
    std::string lastObject;

private:
    void Note(Event* event) {
        heard.emplace_back(event->getType(), event->getIntValue());
        const auto* json = dynamic_cast<MRJson*>(event->getObjValue());
        lastObject = json ? json->ToString() : "";
    }
};

/// The game-wide state on the real tables, in an empty scene.
class StateTest : public EngineTest {
protected:
    static constexpr std::int64_t kDayMs = 86'400'000;

    explicit StateTest(playtest::StageOptions options = {}) : EngineTest(std::move(options)) {}

    void SetUp() override { Restart(); }

    /// Shuts down without a save of its own, and starts again.
    void Restart() {
        EngineTest::SetUp();
        HSStatic::InitGameData();
    }

    std::string HomePath(const std::string& name) const { return stage.getHome() + "/" + name; }
    void WriteSave(const std::string& name, const std::string& text) { ASSERT_TRUE(gSaveFile(HomePath(name), text)); }
    std::string ReadSave(const std::string& name) const { return gGetFile(HomePath(name)).value_or(""); }

    /// Changes one file of the package for this test; with no contents the file is gone.
    void ChangePackage(const std::string& name, const std::optional<std::string>& contents) {
        namespace fs = std::filesystem;
        const std::string package = HomePath("package");
        if (!fs::exists(package)) {
            fs::copy(files::FindPackage(), package, fs::copy_options::recursive);
            files::SetFolders(package, stage.getHome());
        }
        fs::remove(package + "/" + name);
        if (contents) WriteFile("package/" + name, *contents);
    }
    void ChangeTable(const std::string& table, const std::string& json) {
        ChangePackage("res/data/" + table + ".jscry", EncipherDataFile(json, build_settings::kDataFileKey));
    }
};
