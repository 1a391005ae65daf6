// The console's run of its text and its geometry in the settings file; the start-up script.
#include <cstdio>
#include <fstream>

#include "ConsoleGeometry.h"
#include "Evaluations.h"
#include "IniFile.h"
#include "LispError.h"
#include "PlayerFixture.h"

namespace player_test {
namespace {

using ConsoleTest = PlayerFixture;

TEST_F(ConsoleTest, ResultLineIsABlankAndThePrintedValue) {
    EXPECT_EQ(player::RunConsoleText(Lisp(), {"(setq a 1)", "(+ a 2)"}), " 3 ");
    EXPECT_EQ(player::RunConsoleText(Lisp(), {"\"x\" ; comment", "'(1 \"b\")"}), " (1 \"b\" )  ");
    EXPECT_FALSE(Lisp().InterpreterReady());
}

// Each run starts from scratch: a variable of the previous run is gone.
TEST_F(ConsoleTest, EachRunStartsAfresh) {
    EXPECT_EQ(player::RunConsoleText(Lisp(), {"(setq a 1)"}), " 1 ");
    EXPECT_THROW(player::RunConsoleText(Lisp(), {"(+ a 2)"}), lisp::LispError);
    EXPECT_EQ(player::RunConsoleText(Lisp(), {"(setq a 5)", "(+ a 2)"}), " 7 ");
}

TEST_F(ConsoleTest, StartupScriptRunsAndReleasesTheBlock) {
    const std::string script = ::testing::TempDir() + "player_startup_test.l";
    std::ofstream(script, std::ios::binary) << "(blockinput 3)\r\n(setq done 1)\r\n";
    player::RunStartupScript(Lisp(), player::StartRequest{false, false, script, true});
    std::remove(script.c_str());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"block on", "block off"}));
    EXPECT_TRUE(Lisp().InterpreterReady());
}

// The default script may be left out; a script asked for by name must be there.
TEST_F(ConsoleTest, MissingStartupScript) {
    player::StartRequest request{false, false, "no-such-startup-script.l", false};
    player::RunStartupScript(Lisp(), request);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"block off"}));
    request.scriptNamed = true;
    try {
        player::RunStartupScript(Lisp(), request);
        ADD_FAILURE() << "no error for a missing named script";
    } catch (const lisp::LispError& error) {
        EXPECT_EQ(error.Report(), "起動スクリプトを読めません：no-such-startup-script.l");
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{}));
}

TEST(ConsoleGeometry, SettingsPlaceTheWindowButNeverAtNoSize) {
    const struct {
        int left, top, width, height;
        player::ConsoleBounds expected;
    } cases[] = {
        {0, 0, 0, 0, {0, 0, 696, 480}},
        {10, -20, 300, 200, {10, -20, 300, 200}},
        {5, 6, -1, 100, {5, 6, 696, 100}},
    };
    for (const auto& c : cases) {
        session::Settings s;
        s.lispLeft = c.left;
        s.lispTop = c.top;
        s.lispWidth = c.width;
        s.lispHeight = c.height;
        const player::ConsoleBounds b = player::ConsoleBoundsFrom(s);
        EXPECT_EQ(b.left, c.expected.left);
        EXPECT_EQ(b.top, c.expected.top);
        EXPECT_EQ(b.width, c.expected.width);
        EXPECT_EQ(b.height, c.expected.height);
    }
}

// The other sections and keys of the file stay as they were.
TEST(ConsoleGeometry, WrittenToSectionLisp) {
    const std::string path = ::testing::TempDir() + "player_geometry_test.ini";
    std::ofstream(path, std::ios::binary) << "[Option]\r\nmenu_wait=40\r\n[Lisp]\r\nleft=1\r\n";
    ASSERT_TRUE(player::WriteConsoleBounds(path, {12, -3, 640, 400}));
    EXPECT_EQ(ini::ReadInteger(path, "Lisp", "left", 0), 12);
    EXPECT_EQ(ini::ReadInteger(path, "Lisp", "top", 0), -3);
    EXPECT_EQ(ini::ReadInteger(path, "Lisp", "width", 0), 640);
    EXPECT_EQ(ini::ReadInteger(path, "Lisp", "height", 0), 400);
    EXPECT_EQ(ini::ReadInteger(path, "Option", "menu_wait", 0), 40);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace player_test
