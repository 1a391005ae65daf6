// The first command-line parameter decides how the player starts; the others are ignored.
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

const std::string kExeDir = "C:\\Tools\\";
const std::string kDefaultScript = "C:\\Tools\\Tolvex.l";

struct CommandLineCase {
    std::vector<std::string> params;
    bool console;
    bool notLisp;
    std::string script;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, FirstParameterDecides) {
    const CommandLineCase& c = GetParam();
    const player::StartRequest request = player::ReadCommandLine(c.params, kExeDir);
    EXPECT_EQ(request.console, c.console);
    EXPECT_EQ(request.notLisp, c.notLisp);
    EXPECT_EQ(request.script, c.script);
    // a script given by -F= must be there; the default one may be left out
    EXPECT_EQ(request.scriptNamed, !c.console && c.script != kDefaultScript);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, false, false, kDefaultScript},
                      CommandLineCase{{"-LISP"}, true, false, ""},
                      CommandLineCase{{"/LISP"}, true, false, ""},
                      CommandLineCase{{"/lisp"}, true, false, ""},
                      CommandLineCase{{"-Lisp", "-F=x.l"}, true, false, ""},
                      CommandLineCase{{"-LISPX"}, false, false, kDefaultScript},
                      // The path is spelled as typed; only the switch is compared in upper case.
                      CommandLineCase{
                          {"-F=C:\\My Macros\\run.l"}, false, false, "C:\\My Macros\\run.l"},
                      CommandLineCase{{"-f=c:\\macros\\Run.l"}, false, false, "c:\\macros\\Run.l"},
                      CommandLineCase{{"/F=a.l", "-LISP"}, false, false, "a.l"},
                      CommandLineCase{{"/f="}, false, false, ""},
                      CommandLineCase{{"-NOTLISP"}, false, true, kDefaultScript},
                      CommandLineCase{{"/notlisp"}, false, true, kDefaultScript},
                      CommandLineCase{{"--NOTLISP"}, false, false, kDefaultScript},
                      CommandLineCase{{"F=a.l"}, false, false, kDefaultScript},
                      CommandLineCase{{""}, false, false, kDefaultScript},
                      CommandLineCase{{"macro.l"}, false, false, kDefaultScript},
                      // A trail byte that looks like a lower-case letter is no letter to convert.
                      CommandLineCase{{"-F=\x83\x61.l"}, false, false, "\x83\x61.l"}));

}  // namespace
