/*
 * Launches an engine on an empty scene for each test and lets the test read drawn pixels, write
 * files and capture the log. The launch happens in SetUp, so a fixture that overrides it must call
 * this one before it uses the scene.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/Log.h"
#include "nodes/Layer.h"
#include "stage/Stage.h"
#include "support/EmptyApplication.h"

namespace engine {

// The unary plus turns each 8-bit channel into an int, which would otherwise print as a character.
// GoogleTest finds these printers because they share the namespace of their types.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}
inline void PrintTo(Point point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

}  // namespace engine

// Alpha is not compared. An expected 104 accepts 101 to 107.
MATCHER_P(IsAbout, color, "") {
    constexpr int kTolerance = 3;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance;
}

/// Collects every log line while it exists.
class LogCapture {
public:
    LogCapture() {
        engine::SetLogLevel(engine::LogLevel::kDebug);
        engine::SetLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink holds `this`, so it must go before the lines do. The level becomes kWarning,
    // whatever it was before.
    ~LogCapture() {
        engine::SetLogSink({});
        engine::SetLogLevel(engine::LogLevel::kWarning);
    }

    std::vector<std::string> lines;
};

/// A running engine with an empty scene.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(playtest::StageOptions options = {.size = {200, 100}}) : stage(std::move(options)) {}

    void SetUp() override { ASSERT_TRUE(stage.Launch(application_)); }

    static engine::Scene* scene() { return engine::Director::Get().getRunningScene(); }

    /// Draws the scene and reads the pixel at a world location.
    engine::Color PixelAt(int x, int y) {
        const engine::Image frame = stage.Screenshot();
        // World y counts up from the bottom and image rows down from the top: in a frame 100 high,
        // y = 0 is row 99.
        return frame.At(x, frame.getHeight() - 1 - y);
    }

    /// Writes a file into the home folder and gives its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) {
        std::string path = stage.getHome() + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    // Declared before the stage, so that it is destroyed after it.
    EmptyApplication application_;

protected:
    playtest::Stage stage;
};
