// vesk on the dry-run desktop: whatever ends the run, held input is released; halt ends it with
// status 0; the built-ins that need the player's main window say that vesk has none.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "VeskRun.h"

namespace {

// The dry run releases what the script left held, and only that.
const std::string kShiftRelease = "key 16 up ext";

struct VeskCase {
    std::string text;
    std::vector<std::string> windows;
    int status;
    std::string out;
    std::string err;
    std::string trace;
};

class VeskDesktopTest : public ::testing::TestWithParam<VeskCase> {
  protected:
    void TearDown() override { std::remove(tracePath_.c_str()); }

    std::string TraceLines() {
        std::ifstream in(tracePath_);
        std::string joined;
        for (std::string line; std::getline(in, line);)
            joined += (joined.empty() ? "" : "|") + line;
        return joined;
    }

    const std::string tracePath_ = ::testing::TempDir() + "vesk_desktop_trace.txt";
};

TEST_P(VeskDesktopTest, ReleasesHeldInputHoweverTheRunEnds) {
    vesk::VeskOptions options;
    options.dryRun = true;
    options.traceFile = tracePath_;
    options.hasEvalText = true;
    options.evalText = GetParam().text;
    options.windows = GetParam().windows;
    options.iniPath = ::testing::TempDir() + "no-such-settings.ini";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(GetParam().status, vesk::RunVesk(options, ::testing::TempDir(), out, err));
    EXPECT_EQ(GetParam().out, out.str());
    EXPECT_EQ(GetParam().err, err.str());
    EXPECT_EQ(GetParam().trace, TraceLines());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, VeskDesktopTest,
    ::testing::Values(
        VeskCase{"(key \"[SHIFT++]a\")",
                 {},
                 0,
                 "t \n",
                 "",
                 "key 16 down ext|key 65 down|key 65 up|" + kShiftRelease},
        VeskCase{"(key \"[SHIFT++]\")\n(car 1 2)",
                 {},
                 1,
                 "",
                 "line  2：( car ) 引数の数が不正です：(1 2 )  \n",
                 "key 16 down ext|" + kShiftRelease},
        VeskCase{"(key \"[CTRL++]\")\n(halt)\n(key \"a\")",
                 {},
                 0,
                 "",
                 "",
                 "key 17 down ext|key 17 up ext"},
        VeskCase{"(activate-window \"B\")\n(get-title)", {"A", "B"}, 0, "\"B\" \n", "", ""},
        // a window given with --window is there for wait-window; another title runs the time out
        VeskCase{"(list (wait-window \"B@1,2,3,4\") (wait-window \"B\" 700))",
                 {"A", "B@1,2,3,4"},
                 0,
                 "(nil t )  \n",
                 "",
                 "wait-window B@1,2,3,4 10000 -> timeout|wait-window B 700 -> found"},
        VeskCase{"(set-position (1 2))",
                 {},
                 1,
                 "",
                 "line  1：( set-position ) プレーヤーのメインウィンドウがないため使えません\n",
                 ""},
        VeskCase{"(minimize)",
                 {},
                 1,
                 "",
                 "line  1：( minimize ) プレーヤーのメインウィンドウがないため使えません\n",
                 ""}));

}  // namespace
