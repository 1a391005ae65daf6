// Loading scripts: preprocessing, includes, comments, the converter, top-level evaluation;
// and the break key's abort question.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "LispFixture.h"

namespace lisp_test {
namespace {

namespace fs = std::filesystem;

class Loader : public LispFixture {
  protected:
    Loader()
        : dir_(fs::temp_directory_path() /
               ("lisp_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~Loader() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::string Value(const std::string& name) {
        lisp::Cell value;
        lisp.ReadGlobalVar(name, value);
        return lisp.PrintCell(value);
    }

  private:
    fs::path dir_;
    fs::path previous_;
};

TEST_F(Loader, IncludedLinesTakeThePlaceOfTheDirective) {
    Write("lib.l", "(setq a 1)\r\n; only a comment\r\n(setq b 2)\r\n");
    Write("main.l", "{$I lib.l}\r\n(setq c 3)\r\n(foo)\r\n");
    EXPECT_EQ(test_support::ReportOf([&] { lisp.LoadFile("main.l"); }),
              "line main.l 5：シンボル属性が関数ではありません：foo");
    EXPECT_EQ(lisp.SourceLines(),
              (std::vector<std::string>{"(setq a 1)", "", "(setq b 2)", "(setq c 3)", "(foo)"}));
    EXPECT_EQ(Value("b"), "2 ");
    EXPECT_EQ(Value("c"), "3 ");
}

TEST_F(Loader, IncludesDoNotNest) {
    Write("inner.l", "(setq z 1)\r\n");
    Write("lib.l", "{$I inner.l}\r\n");
    Write("main.l", "  {$I lib.l }  trailing text\r\n");
    EXPECT_THROW(lisp.LoadFile("main.l"), lisp::LispError);
    EXPECT_EQ(lisp.SourceLines(), std::vector<std::string>{"{$I inner.l}"});
}

TEST_F(Loader, AMissingIncludeIsReported) {
    Write("main.l", "{$I lib.l}\r\n");
    EXPECT_EQ(test_support::ReportOf([&] { lisp.LoadFile("main.l"); }),
              "ファイル lib.l がありません");
}

TEST_F(Loader, LineRulesOfScriptFiles) {
    // A line ends at CR LF, CR or LF; Ctrl-Z ends the file.
    Write("main.l", "(setq a\n 5)\r(setq b 6)\r\n\x1a(setq b 7)\r\n");
    EXPECT_TRUE(lisp.LoadFile("main.l"));
    EXPECT_EQ(lisp.SourceLines(), (std::vector<std::string>{"(setq a", " 5)", "(setq b 6)"}));
    EXPECT_EQ(Value("a"), "5 ");
    EXPECT_EQ(Value("b"), "6 ");
}

// A script reads the same with any line ends, its includes too: comments end at the line's
// end, reports give the same line, and a string cannot run on into the next line.
TEST_F(Loader, ScriptsReadAlikeWithAnyLineEnds) {
    struct Script {
        const char* main;
        const char* report;
    };
    const Script scripts[] = {
        {"; my macro\n{$I lib.l}\n(setq a 1) ; one\n(foo a)\n",
         "line main.l 5：シンボル属性が関数ではありません：foo"},
        {"(setq a 1)\n(message \"x ; y)\n", "line 2：「\"」が閉じていません"},
    };
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        for (const Script& script : scripts) {
            SCOPED_TRACE(std::string(script.main) + " ends " + (lineEnd[0] == '\n' ? "LF" : "CR"));
            std::string main = script.main;
            for (std::size_t at = 0; (at = main.find('\n', at)) != std::string::npos;) {
                main.replace(at, 1, lineEnd);
                at += std::string(lineEnd).size();
            }
            Write("main.l", main);
            Write("lib.l", std::string("; lib") + lineEnd + "(setq b 2)" + lineEnd);
            lisp.InitInterpreter();
            EXPECT_EQ(test_support::ReportOf([&] { lisp.LoadFile("main.l"); }), script.report);
        }
    }
}

TEST_F(Loader, ACommentOnlyFileEvaluatesNothing) {
    Write("main.l", "; nothing\r\n  ;\r\n");
    const int cells = lisp.CellsUsed();
    EXPECT_TRUE(lisp.LoadFile("main.l"));
    EXPECT_EQ(lisp.CellsUsed(), cells);
    EXPECT_FALSE(lisp.LoadFile("missing.l"));
}

TEST_F(Loader, LoadingTwiceEvaluatesTwiceAndKeepsTheTokens) {
    Write("main.l", "(setq n (+ n 1))\r\n");
    Run("1");
    lisp.InitInterpreter();
    Write("init.l", "(setq n 0)\r\n");
    lisp.LoadFile("init.l");
    lisp.LoadFile("main.l");
    const int tokens = lisp.TokenCount();
    lisp.LoadFile("main.l");
    EXPECT_EQ(lisp.TokenCount(), tokens + 9);
    EXPECT_EQ(Value("n"), "2 ");
}

TEST_F(Loader, QuitEndsTheLoadedFileOnly) {
    Write("main.l", "(setq a 1)\r\n(quit)\r\n(setq a 2)\r\n");
    std::string printed;
    EXPECT_TRUE(lisp.LoadFile("main.l", &printed));
    EXPECT_EQ(printed, "Quit ");
    EXPECT_EQ(Value("a"), "1 ");
    lisp.LoadString("(setq a 3) (quit) (setq a 4)");
    EXPECT_EQ(Value("a"), "3 ");
}

TEST_F(Loader, StrictDeclarationsLastUntilTheNextInitialisation) {
    Write("strict.l", "{$E}\r\n(defvar v 1)\r\n(setq v 2)\r\n");
    EXPECT_TRUE(lisp.LoadFile("strict.l"));
    EXPECT_TRUE(lisp.StrictDeclarations());
    EXPECT_THROW(lisp.LoadString("(setq w 1)"), lisp::LispError);
    lisp.InitInterpreter();
    lisp.LoadString("(setq w 1)");
    EXPECT_EQ(Value("w"), "1 ");
}

TEST_F(Loader, TheConverterGetsTheNameAsOneArgument) {
    player.NotLisp = true;
    player.ExeDir = "./";
    Write("prep.l", "(setq converted 1)\r\n");
    EXPECT_TRUE(lisp.LoadFile("my script.txt"));
    ASSERT_EQ(host.processes.size(), 1u);
    EXPECT_EQ(host.processes[0].commandLine, "./prep.exe \"my script.txt\"");
    EXPECT_TRUE(host.processes[0].wait);
    EXPECT_EQ(host.processes[0].pollMs, 100);
    EXPECT_EQ(Value("converted"), "1 ");
    host.processStarts = false;
    EXPECT_FALSE(lisp.LoadFile("x.txt"));
}

TEST_F(Loader, WithoutConverterOutputNothingIsRead) {
    player.NotLisp = true;
    player.ExeDir = "./";
    EXPECT_FALSE(lisp.LoadFile("main.l"));
}

struct CommentCase {
    const char* line;
    const char* stripped;
};

class Comments : public LispFixture, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(Comments, AreStrippedOutsideStrings) {
    EXPECT_EQ(lisp.StripComment(GetParam().line), GetParam().stripped);
}

INSTANTIATE_TEST_SUITE_P(Lines, Comments,
                         ::testing::Values(CommentCase{"; all", ""}, CommentCase{"(a) ; b", "(a) "},
                                           CommentCase{"(a \";\") ; b", "(a \";\") "},
                                           CommentCase{"(a \"x\\\";\" y)", "(a \"x\\\""},
                                           CommentCase{"no comment \"here", "no comment \"here"},
                                           CommentCase{"\"a\" \"b;\" c;d", "\"a\" \"b;\" c"}));

TEST_F(LispFixture, AnUnclosedStringBeforeACommentIsReported) {
    lisp.SourceLines() = {"x", "y"};
    EXPECT_EQ(test_support::ReportOf([&] { lisp.StripComment("(a \"b ; c"); }),
              "line 3：「\"」が閉じていません");
}

TEST_F(LispFixture, ATopLevelCellWithAnEndMarkIsRejected) {
    lisp.SourceLines() = {"(a b)"};
    lisp.Tokenize("");
    lisp.ReadForms(0, 0);
    EXPECT_EQ(test_support::ReportOf([&] { lisp.EvalTopLevel(3, 0); }),
              "line vl_eval：セルの解釈が不正です");
    EXPECT_EQ(lisp.EvalTopLevel(5, 4), " ");
}

// The break key asks whether to abort; No goes on, Yes ends with "ユーザーアボート".
TEST_F(LispFixture, TheBreakKeyAsksAndAborts) {
    host.downKey = 27;
    host.downAfterQueries = 50;
    host.answer = host::BoxAnswer::No;
    EXPECT_EQ(Run("(setq i 0) (while (< i 100) (incf i)) i"), "100 ");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].caption, "Vesk Lisp V0.60");
    EXPECT_EQ(host.boxes[0].text,
              "アボートキーが押されました。処理を中止しますか？\rはい→中止 / いいえ→続行");
    EXPECT_EQ(host.boxes[0].buttons, host::BoxButtons::YesNo);
    EXPECT_TRUE(host.boxes[0].setForeground);
    EXPECT_TRUE(host.boxes[0].dropQueuedKeys);  // the press that asked must not answer

    host.downKey = 27;
    host.keyQueries = 0;
    host.answer = host::BoxAnswer::Yes;
    EXPECT_EQ(ErrorOf("(loop)"), "ユーザーアボート");
}

TEST_F(LispFixture, TheOpenFormSilencesTheBreakKey) {
    host.downKey = 27;
    player.FormOpenFlag = true;
    EXPECT_EQ(Run("(setq i 0) (while (< i 10) (incf i)) i"), "10 ");
    EXPECT_TRUE(host.boxes.empty());
    player.FormOpenFlag = false;
    player.BreakKey = 65;
    EXPECT_EQ(Run("5"), "5 ");
    EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
}  // namespace lisp_test
