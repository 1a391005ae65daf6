// vesk's command line and its settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "SettingsFile.h"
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

TEST(VeskSettings, MissingFileGivesTheDefaults) {
    const lisp::Settings s = vesk::ReadSettings("no-such-settings-file.ini");
    EXPECT_EQ(s.menuWait, 200);
    EXPECT_EQ(s.formTitle, "tolvex");
    EXPECT_EQ(s.formTop, -10);
    EXPECT_EQ(s.formStayOnTop, 1);
    EXPECT_EQ(s.formFontName, "ＭＳ ゴシック");
    EXPECT_EQ(s.notLisp, 0);
}

TEST(VeskSettings, KeysOfTheOptionSection) {
    const std::string path = ::testing::TempDir() + "vesk_settings_test.ini";
    std::ofstream(path, std::ios::binary)
        << "[Lisp]\r\nleft=5\r\n[Option]\r\nMENU_WAIT=40\r\neditor=vi\r\nform_top=-3\r\n"
           "form_stayontop=0\r\nnotlisp=1\r\nhidetaskbar=1\r\nform_fontname=ＭＳ 明朝\r\n";
    const lisp::Settings s = vesk::ReadSettings(path);
    std::remove(path.c_str());
    EXPECT_EQ(s.lispLeft, 5);
    EXPECT_EQ(s.menuWait, 40);
    EXPECT_EQ(s.editor, "vi");
    EXPECT_EQ(s.formTop, -3);
    EXPECT_EQ(s.formStayOnTop, 0);
    EXPECT_EQ(s.notLisp, 1);
    EXPECT_EQ(s.hideTaskbar, 1);
    EXPECT_EQ(s.formFontName, "ＭＳ 明朝");
    EXPECT_EQ(s.formHeight, 250);
}

}  // namespace
