/*
 * Starts real programs through the shell and judges them by their combined output and exit status.
 * The first test runs a Java program against the built library in a scratch home folder, then
 * compares two saves left there. The second lists the library's dynamic symbols in the same way.
 */
#include "mirel/FileStore.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// What the command prints; the test fails unless it succeeds.
std::string OutputOf(const std::string& command) {
    // Standard error is folded into the pipe, so a failing command's own complaint appears in the
    // test's failure message.
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    // The variable is an int so that the byte 0xFF stays distinct from EOF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << output;
    return output;
}

}  // namespace

TEST(JavaHost, ExchangesCommandsBothWaysInARealMachine) {
    const playtest::Stage stage;
    const std::string& home = stage.getHome();
    const std::string output =
        OutputOf("'" JAVA "' -Xcheck:jni -Djava.library.path='" LIBRARY_FOLDER "' -cp '" TEST_HOST "' TestHost '" +
                 files::FindPackage() + "' '" + home + "'");

    EXPECT_THAT(output, HasSubstr(R"(sent onEvent <["AppLaunched"]>)"));
    EXPECT_THAT(output, HasSubstr("sent IsConnectNet <>"));
    EXPECT_THAT(output, HasSubstr("orders []"));
    EXPECT_THAT(output, HasSubstr("The host threw an exception on RegisterSensor"));
    EXPECT_THAT(output, Not(HasSubstr("WARNING"))) << "the machine's checks object";
    EXPECT_TRUE(gIsExistsDir(home + "/FishShareResource")) << "the answer to GetSDCardPath was not heard";

    const auto cashIn = [&](const std::string& save) {
        const MRJson* json = MRJson::Decode(gGetFile(home + "/" + save).value_or("{}"));
        return json->GetInt32("cash_num");
    };
    EXPECT_EQ(cashIn("after.sd"), cashIn("before.sd") + 25) << "one frame after AddCash from another thread";
}

TEST(JavaHost, TheLibraryExportsNothingButItsEntries) {
    const std::string symbols = OutputOf("'" NM "' -D --defined-only -j '" LIBRARY_FOLDER "/libhaulshoal.so'");
    // Stripping comes first because the newline after the last symbol could otherwise leave an
    // empty piece, which would fail the prefix check.
    EXPECT_THAT(mrSplit(mrStrip(symbols), "\n"),
                testing::Each(testing::StartsWith("Java_com_wrenhollow_haulshoal_NativeInterface_")));
}
