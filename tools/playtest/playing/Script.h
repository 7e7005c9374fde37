#pragma once

#include <iosfwd>
#include <map>
#include <sstream>
#include <string>

#include "core/GameApplication.h"
#include "playing/Angler.h"
#include "playing/Monkey.h"
#include "stage/Stage.h"

namespace playtest {

/// The real game on a stage, driven by lines of text; docs/playtest.md lists the commands.
class Script {
public:
    explicit Script(const StageOptions& options);

    /// Runs each line as it arrives, until the input ends or the game quits. Gives nothing when all went well, else the
    /// line that failed and why.
    std::string Run(std::istream& lines);
    /// Starts the game unless it has been started, and waits for the fishing scene if that is coming.
    bool Launch();
    /// Sends the game to the background, which saves.
    void Finish() { stage_.Background(); }
    /// Resources that were asked for in vain, assertions that fired, and lines that the game did not live to see; empty
    /// when there were none.
    std::string getFlaws() const;

    Stage& getStage() { return stage_; }

private:
    using Words = std::istringstream;
    /// Each gives nothing for success, else what went wrong.
    using Command = std::string (Script::*)(Words&);

    std::string RunLine(const std::string& line);

    std::string Answer(Words& words);
    std::string Save(Words& words);
    std::string Wait(Words& words);
    std::string Tap(Words& words);
    std::string Drag(Words& words);
    std::string Press(Words& words);
    std::string Type(Words& words);
    std::string Back(Words& words);
    std::string Background(Words& words);
    std::string Foreground(Words& words);
    std::string Restart(Words& words);
    std::string Skip(Words& words);
    std::string HostCommand(Words& words);
    std::string Shoot(Words& words);
    std::string Settle(Words& words);
    std::string Spare(Words& words);
    std::string Repeat(Words& words);
    std::string Fool(Words& words);
    std::string Until(Words& words);
    std::string Shot(Words& words);
    std::string State(Words& words);
    std::string Note(Words& words);
    std::string Expect(Words& words);

    std::string Check(const std::string& condition) const;
    std::string CompareState(const std::string& key, Words& words) const;

    GameApplication game_;
    Stage stage_;
    Angler angler_{stage_};
    Monkey monkey_;
    bool launched_ = false;
    std::string noted_ = "{}";
    std::string flaws_;
};

}  // namespace playtest
