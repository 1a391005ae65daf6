// vesk's command line.
#include <gtest/gtest.h>

#include "VeskOptions.h"

namespace {

using vesk::ParseOptions;
using vesk::UsageError;

TEST(VeskOptions, EvalTextAndItsFlags) {
    const auto o = ParseOptions({"--utf8", "-e", "(+ 1 2)", "--ini", "x.ini"});
    EXPECT_TRUE(o.hasEvalText);
    EXPECT_EQ(o.evalText, "(+ 1 2)");
    EXPECT_TRUE(o.utf8);
    EXPECT_EQ(o.iniPath, "x.ini");
    EXPECT_TRUE(o.file.empty());
}

TEST(VeskOptions, FileWithPrintAndDesktopOptions) {
    const auto o = ParseOptions({"--print", "--dry-run", "--trace", "t.txt", "--reply", "yes",
                                 "--reply", "2", "--window", "Memo@0,0,10,10", "s.l"});
    EXPECT_EQ(o.file, "s.l");
    EXPECT_TRUE(o.print);
    EXPECT_TRUE(o.dryRun);
    EXPECT_EQ(o.traceFile, "t.txt");
    EXPECT_EQ(o.replies, (std::vector<std::string>{"yes", "2"}));
    EXPECT_EQ(o.windows, std::vector<std::string>{"Memo@0,0,10,10"});
}

TEST(VeskOptions, ATextThatLooksLikeAnOptionIsStillTheText) {
    EXPECT_EQ(ParseOptions({"-e", "-5"}).evalText, "-5");
    EXPECT_EQ(ParseOptions({"--", "-odd-name.l"}).file, "-odd-name.l");
}

TEST(VeskOptions, HelpNeedsNothingElse) {
    EXPECT_TRUE(ParseOptions({"--help"}).help);
}

TEST(VeskOptions, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--print"}, {"-e"}, {"--bogus", "x.l"}, {"a.l", "b.l"}, {"-e", "1", "a.l"}}) {
        EXPECT_THROW(ParseOptions(args), UsageError) << (args.empty() ? "(none)" : args[0]);
    }
}

}  // namespace
