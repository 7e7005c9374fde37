// The host's commands against the running game.
#include <optional>
#include <sstream>

#include "Target.h"
#include "core/HSStatic.h"
#include "playing/Script.h"
#include "playing/Sight.h"
#include "stage/Search.h"
#include "widgets/WHLayer.h"

namespace fuzz {
namespace {

/// Each line of an input is a command, a blank and its argument; a line "tap" or "back" is the player's answer to what
/// has come up. Starting the game takes far longer than an input, so one game serves many: a fault may need earlier
/// inputs too.
class CommandsTarget : public Target {
    static constexpr int kInputsPerGame = 100;
    static constexpr int kMostLines = 12;
    /// Long enough for the start-up scene to look for commands, and for a button to take effect.
    static constexpr double kPause = 0.12;

    bool isJson() const override { return true; }

    void Feed(const std::string& input) override {
        const bool updating = input.starts_with("UpdateResult ");  // only the start-up scene listens for it
        if (updating || ++inputs_ % kInputsPerGame == 0 || !game_ || !playtest::FishingScene()) Start(updating);

        playtest::Stage& stage = game_->getStage();
        std::istringstream lines(input);
        std::string line;
        for (int count = 0; count < kMostLines && std::getline(lines, line); ++count) {
            Send(line);
            stage.Wait(updating || line == "tap" ? kPause : playtest::Stage::kFrame);
            if (!stage.isRunning()) return game_.reset();
        }
        for (const auto& [title, text] : stage.host.messageBoxes) Require(title != "Assert error", text);
    }

    void Start(bool updating) {
        game_.emplace(playtest::StageOptions{});
        if (updating) game_->getStage().host.answers["CheckGameUpdate"] = "platform-91";
        Require(game_->Launch(), "the game did not start");
    }

    void Send(const std::string& line) {
        playtest::Stage& stage = game_->getStage();
        if (line == "back") return stage.PressBack();
        if (line == "tap") return stage.Tap(AnyButton());
        const std::size_t blank = line.find(' ');
        HSStatic::CallMainThread(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
    }

    Point AnyButton() {
        const std::vector<WHLayer*> buttons = playtest::FindVisible<WHLayer>();
        return buttons.empty() ? Point{} : playtest::MiddleOf(buttons[buttons.size() - 1 - taps_++ % buttons.size()]);
    }

    std::optional<playtest::Script> game_;
    int inputs_ = 0;
    std::size_t taps_ = 0;
};

}  // namespace

std::unique_ptr<Target> NewCommandsTarget() { return std::make_unique<CommandsTarget>(); }

}  // namespace fuzz
