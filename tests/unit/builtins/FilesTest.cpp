// Files, directories and the environment through the interpreter, on real files in temporary
// folders (one of them named with 表, whose second byte is 0x5C, and one with ソ).
#include <sys/stat.h>

#include <cstdlib>

#include "FileText.h"
#include "SystemFixture.h"
#include "TempFolder.h"

namespace system_test {
namespace {

// --- directory-namestring, file-namestring ---

struct SplitCase {
    const char* path;
    const char* directory;
    const char* file;
};

class PathSplitTest : public SystemFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PathSplitTest, SplitsAtTheLastBackslashOrColon) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Run("(directory-namestring " + Literal(c.path) + ")"), Printed(c.directory));
    EXPECT_EQ(Run("(file-namestring " + Literal(c.path) + ")"), Printed(c.file));
}

INSTANTIATE_TEST_SUITE_P(Paths, PathSplitTest,
                         ::testing::Values(SplitCase{"C:\\data\\a.txt", "C:\\data\\", "a.txt"},
                                           SplitCase{"a.txt", "", "a.txt"},
                                           SplitCase{"C:a.txt", "C:", "a.txt"},
                                           SplitCase{"C:\\data\\", "C:\\data\\", ""},
                                           SplitCase{"", "", ""}, SplitCase{"C:\\表", "C:\\", "表"},
                                           SplitCase{"\\x\\表\\b.txt", "\\x\\表\\", "b.txt"},
                                           SplitCase{"表ソ", "", "表ソ"}));

TEST_F(SystemFixture, PathFunctionsCheckTheirArgument) {
    EXPECT_EQ(ErrorOf("(file-namestring 1)"),
              ArgumentError("file-namestring", "引数の属性が不正です", "1"));
    EXPECT_EQ(ErrorOf("(directory-namestring)"),
              ArgumentError("directory-namestring", "引数の数が不正です", "nil"));
}

// --- the file and directory operations ---

// Each case starts from the same folder: a.txt ("alpha"), b.txt ("beta"), the empty folder
// sub, the folder full holding f.txt, the folder 表 holding x.txt, the empty folder ソ and the
// read-only file ro.txt ("kept").
// "@" in the script stands for the folder's path. After the script, the named entries must
// hold what is listed ("<dir>", "<none>" or the bytes).
struct FileCase {
    const char* script;
    const char* printed;
    std::vector<std::pair<const char*, const char*>> after;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.script;
}

class FileOperationTest : public SystemFixture, public ::testing::WithParamInterface<FileCase> {
  protected:
    FileOperationTest() {
        folder.WriteFile("a.txt", "alpha");
        folder.WriteFile("b.txt", "beta");
        folder.MakeFolder("sub");
        folder.MakeFolder("full");
        folder.WriteFile("full\\f.txt", "f");
        folder.MakeFolder("表");
        folder.WriteFile("表\\x.txt", "x");
        folder.MakeFolder("ソ");
        // Read-only as on Windows: nobody may write it.
        folder.WriteFile("ro.txt", "kept");
        chmod(lisp::NativePath(folder / "ro.txt").c_str(), 0444);
    }

    std::string Script(const std::string& pattern) const {
        std::string script;
        for (std::size_t start = 0;;) {
            const std::size_t at = pattern.find('@', start);
            if (at == std::string::npos) return script + pattern.substr(start);
            const std::size_t close = pattern.find('"', at);
            script += pattern.substr(start, at - start);
            script += Literal(folder / pattern.substr(at + 1, close - at - 1));
            start = close + 1;
        }
    }

    TempFolder folder;
};

TEST_P(FileOperationTest, GivesTheResultAndLeavesTheFiles) {
    const FileCase& c = GetParam();
    EXPECT_EQ(Run(Script(c.script)), c.printed);
    for (const auto& [name, contents] : c.after) EXPECT_EQ(folder.Contents(name), contents) << name;
}

// In scripts, "@name" is the quoted path of name inside the folder.
INSTANTIATE_TEST_SUITE_P(Existence, FileOperationTest,
                         ::testing::Values(FileCase{"(file-exist-p @a.txt\")", "t ", {}},
                                           FileCase{"(file-exist-p @missing.txt\")", "nil ", {}},
                                           FileCase{"(file-exist-p @sub\")", "nil ", {}},
                                           FileCase{"(file-exist-p @a.txt\\\")", "nil ", {}},
                                           FileCase{"(file-exist-p @表\\x.txt\")", "t ", {}},
                                           FileCase{"(file-exist-p @*.TXT\")", "t ", {}},
                                           FileCase{"(file-exist-p @?.txt\")", "t ", {}},
                                           FileCase{"(file-exist-p @s*\")", "nil ", {}},
                                           FileCase{"(file-exist-p @*.none\")", "nil ", {}},
                                           FileCase{"(directory-exist-p @sub\")", "t ", {}},
                                           FileCase{"(directory-exist-p @sub\\\")", "t ", {}},
                                           FileCase{"(directory-exist-p @表\")", "t ", {}},
                                           FileCase{"(directory-exist-p @表\\\")", "t ", {}},
                                           FileCase{"(directory-exist-p @ソ\")", "t ", {}},
                                           FileCase{"(directory-exist-p @a.txt\")", "nil ", {}},
                                           FileCase{"(directory-exist-p @missing\")", "nil ", {}}));

INSTANTIATE_TEST_SUITE_P(
    CopyAndMove, FileOperationTest,
    ::testing::Values(
        FileCase{"(copy-file @a.txt\" @c.txt\")", "t ", {{"a.txt", "alpha"}, {"c.txt", "alpha"}}},
        FileCase{"(copy-file @a.txt\" @b.txt\")", "t ", {{"b.txt", "alpha"}}},
        FileCase{"(copy-file @a.txt\" @a.txt\")", "t ", {{"a.txt", "alpha"}}},
        FileCase{"(copy-file @a.txt\" @表\\y.txt\")", "t ", {{"表\\y.txt", "alpha"}}},
        FileCase{"(copy-file @missing\" @c.txt\")", "nil ", {{"c.txt", "<none>"}}},
        FileCase{"(copy-file @sub\" @c\")", "nil ", {{"c", "<none>"}}},
        FileCase{"(copy-file @a.txt\" @sub\")", "nil ", {{"sub", "<dir>"}}},
        FileCase{"(copy-file @a.txt\" @nowhere\\c.txt\")", "nil ", {{"nowhere", "<none>"}}},
        FileCase{"(copy-file @a.txt\" @ro.txt\")", "nil ", {{"ro.txt", "kept"}}},
        FileCase{"(copy-file @ro.txt\" @c.txt\")", "t ", {{"c.txt", "kept"}}},
        FileCase{"(move-file @a.txt\" @c.txt\")", "t ", {{"a.txt", "<none>"}, {"c.txt", "alpha"}}},
        FileCase{"(move-file @a.txt\" @b.txt\")", "nil ", {{"a.txt", "alpha"}, {"b.txt", "beta"}}},
        FileCase{"(move-file @a.txt\" @sub\")", "nil ", {{"a.txt", "alpha"}, {"sub", "<dir>"}}},
        FileCase{"(move-file @sub\" @moved\")", "t ", {{"sub", "<none>"}, {"moved", "<dir>"}}},
        FileCase{"(move-file @表\" @表2\")", "t ", {{"表", "<none>"}, {"表2\\x.txt", "x"}}},
        FileCase{"(move-file @missing\" @c.txt\")", "nil ", {{"c.txt", "<none>"}}}));

INSTANTIATE_TEST_SUITE_P(
    DeleteAndCreate, FileOperationTest,
    ::testing::Values(FileCase{"(delete-file @a.txt\")", "t ", {{"a.txt", "<none>"}}},
                      FileCase{"(delete-file @表\\x.txt\")", "t ", {{"表\\x.txt", "<none>"}}},
                      FileCase{"(delete-file @sub\")", "nil ", {{"sub", "<dir>"}}},
                      FileCase{"(delete-file @missing\")", "nil ", {}},
                      FileCase{"(delete-file @ro.txt\")", "nil ", {{"ro.txt", "kept"}}},
                      FileCase{"(create-directory @new\")", "t ", {{"new", "<dir>"}}},
                      FileCase{"(create-directory @表\\new\")", "t ", {{"表\\new", "<dir>"}}},
                      FileCase{"(create-directory @sub\")", "nil ", {{"sub", "<dir>"}}},
                      FileCase{"(create-directory @a.txt\")", "nil ", {{"a.txt", "alpha"}}},
                      FileCase{"(create-directory @no\\new\")", "nil ", {{"no", "<none>"}}},
                      FileCase{"(delete-directory @sub\")", "t ", {{"sub", "<none>"}}},
                      FileCase{"(delete-directory @ソ\")", "t ", {{"ソ", "<none>"}}},
                      FileCase{"(delete-directory @full\")", "nil ", {{"full\\f.txt", "f"}}},
                      FileCase{"(delete-directory @表\")", "nil ", {{"表\\x.txt", "x"}}},
                      FileCase{"(delete-directory @a.txt\")", "nil ", {{"a.txt", "alpha"}}},
                      FileCase{"(delete-directory @missing\")", "nil ", {}}));

TEST_F(SystemFixture, TwoPathFunctionsCheckBothArguments) {
    EXPECT_EQ(ErrorOf("(copy-file \"a\" 2)"),
              ArgumentError("copy-file", "引数の属性が不正です", "2"));
    EXPECT_EQ(ErrorOf("(move-file \"a\")"),
              ArgumentError("move-file", "引数の数が不正です", "(\"a\")"));
}

// --- current and program directories ---

TEST_F(SystemFixture, CurrentDirectoryEndsWithOneBackslash) {
    TempFolder folder;
    folder.MakeFolder("表");
    {
        CurrentDirectoryScope inside(lisp::NativePath(folder / "表"));
        EXPECT_EQ(Run("(get-currentdir)"), Printed(folder / "表\\"));
    }
    CurrentDirectoryScope root("/");
    EXPECT_EQ(Run("(get-currentdir 1 undefined-symbol)"), Printed("\\"));
}

TEST_F(SystemFixture, ExeDirectoryEndsWithABackslash) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/tolvex/", "\\opt\\tolvex\\"},
        {"C:\\Tolvex\\", "C:\\Tolvex\\"},
        {"C:\\表\\", "C:\\表\\"},
    };
    for (const auto& [exeDir, expected] : cases) {
        player.ExeDir = exeDir;
        EXPECT_EQ(Run("(get-exedir (undefined-function))"), Printed(expected)) << exeDir;
    }
}

// --- getenv ---

TEST_F(SystemFixture, GetenvGivesTheValueOrNil) {
    const std::string longValue(300, 'v');
    setenv("TOLVEX_TEST_SET", "値 1", 1);
    setenv("TOLVEX_TEST_EMPTY", "", 1);
    setenv("TOLVEX_TEST_LONG", longValue.c_str(), 1);
    unsetenv("TOLVEX_TEST_UNSET");
    EXPECT_EQ(Run("(getenv \"TOLVEX_TEST_SET\")"), Printed("値 1"));
    EXPECT_EQ(Run("(getenv \"TOLVEX_TEST_EMPTY\")"), "nil ");
    EXPECT_EQ(Run("(getenv \"TOLVEX_TEST_UNSET\")"), "nil ");
    EXPECT_EQ(Run("(getenv \"\")"), "nil ");
    EXPECT_EQ(Run("(getenv \"TOLVEX_TEST_LONG\")"), Printed(longValue));
    EXPECT_EQ(ErrorOf("(getenv nil)"), ArgumentError("getenv", "引数の属性が不正です", "nil"));
}

// --- files that are not read or copied ---

// Every reader refuses a pipe with no writer (an ordinary open would wait for ever), a device
// (its read would never end) and a file above the largest size, naming itself at its line; an
// include is reported at the directive's line.
TEST_F(SystemFixture, ReadersRefusePipesDevicesAndTooLargeFiles) {
    const test_support::TempFolder folder;
    const std::string fifo = folder.Fifo("pipe");
    const std::string large = folder.Sparse("large.l", fileio::kMaxFileBytes + 1);
    const std::string notRegular = "通常のファイルではありません";
    const std::string tooLarge = "ファイルが大きすぎます (最大 67108864 バイト)";
    for (const std::string& path : {fifo, std::string("/dev/zero"), large}) {
        SCOPED_TRACE(path);
        const std::string message = path == large ? tooLarge : notRegular;
        EXPECT_EQ(ErrorOf("(load " + Literal(path) + ")"), LineOneError("load", message, path));
        EXPECT_EQ(ErrorOf("(read-inifile " + Literal(path) + " \"s\" \"k\")"),
                  LineOneError("read-inifile", message, path));
        EXPECT_EQ(ErrorOf("(load-string \"{$I " + path + "}\")"),
                  "line 1：" + message + "：" + path);
    }
}

// A copy from a pipe or a device would fill the disk or never end: nothing is copied.
TEST_F(SystemFixture, CopyFileCopiesRegularFilesOnly) {
    const test_support::TempFolder folder;
    for (const std::string& source : {folder.Fifo("pipe"), std::string("/dev/zero")}) {
        EXPECT_EQ(Run("(copy-file " + Literal(source) + " " + Literal(folder.Path("c")) + ")"),
                  "nil ")
            << source;
    }
    EXPECT_EQ(folder.Names(), "pipe|");
}

// --- load, load-string ---

TEST_F(SystemFixture, LoadRunsTheFileUpToItsQuit) {
    TempFolder folder;
    folder.WriteFile("表.l", "(setq a 1)\r\n(setq b 2) ; comment\r\n(quit)\r\n(setq a 3)\r\n");
    EXPECT_EQ(Run("(setq a 0)\n(load " + Literal(folder / "表.l") + ")"), "t ");
    EXPECT_EQ(Run("(setq a 0)\n(load " + Literal(folder / "表.l") + ")\n(setq c 4)\n(list a b c)"),
              "(1 2 4 )   ");
}

TEST_F(SystemFixture, LoadOfAMissingFileIsAnError) {
    TempFolder folder;
    folder.MakeFolder("dir.l");
    folder.WriteFile("a.l", "(setq a 1)");
    for (const std::string name : {"missing.l", "dir.l", "*.l"}) {
        EXPECT_EQ(ErrorOf("(load " + Literal(folder / name) + ")"),
                  LineOneError("load", "指定したファイルがありません", folder / name));
    }
}

// Collecting at every new cell: a function's argument and the values of the file it loads all
// come through whole (the file's forms, read in the middle of the call, are the loader's roots).
TEST_F(SystemFixture, AFunctionThatLoadsAFileKeepsWhatItHolds) {
    CheckCells();
    TempFolder folder;
    folder.WriteFile("lib.l", "(setq b (list 3 4))\r\n(defun g (x) (cons x (list 6)))\r\n");
    EXPECT_EQ(Run("(defun f (a) (load " + Literal(folder / "lib.l") + ") (list a b (g 5)))\n" +
                  "(f (list 1 2))"),
              "((1 2 )  (3 4 )  (5 6 )  )   ");
}

// A file read when nearly every cell is live: the report names the file and the line where the
// cells ran out.
TEST_F(SystemFixture, AReadThatRunsOutOfCellsNamesTheLine) {
    TempFolder folder;
    std::string text = "(setq y 1)\r\n";
    for (int line = 2; line <= 400; ++line) text += "(setq y (list 1 2 3 4 5 6 7 8 9))\r\n";
    folder.WriteFile("big.l", text);
    const std::string report =
        ErrorOf("(setq x nil)\n(dotimes (i " + std::to_string(lisp::kCellCount - 2000) +
                ") (setq x (cons i x)))\n(load " + Literal(folder / "big.l") + ")");
    const std::string prefix = "line " + (folder / "big.l") + " ";
    ASSERT_EQ(report.rfind(prefix, 0), 0u) << report;
    const int line = std::stoi(report.substr(prefix.size()));
    EXPECT_GT(line, 100);
    EXPECT_LT(line, 400);
    EXPECT_NE(report.find("使用できるセルがなくなりました"), std::string::npos) << report;
}

TEST_F(SystemFixture, ErrorsInsideALoadedFileNameItsPlace) {
    TempFolder folder;
    folder.WriteFile("bad.l", "(setq a 1)\r\n(car 1 2)\r\n");
    const std::string report = ErrorOf("(load " + Literal(folder / "bad.l") + ")");
    EXPECT_EQ(report.rfind("line " + (folder / "bad.l") + " 2：", 0), 0u) << report;
}

TEST_F(SystemFixture, LoadStringEvaluatesEveryFormOfTheText) {
    EXPECT_EQ(Run("(load-string \"(setq a 1) (setq b 2) ; comment\")\n(list a b)"), "(1 2 )  ");
    EXPECT_EQ(Run("(load-string \"(setq a 1) (quit) (setq a 2)\")\na"), "1 ");
    EXPECT_EQ(Run("(load-string \"\")"), "t ");
    EXPECT_EQ(ErrorOf("(load-string \"(setq a 1))\")"), "line load-string 1：「)」が過剰です");
    EXPECT_EQ(ErrorOf("(load-string 5)"),
              ArgumentError("load-string", "引数の属性が不正です", "5"));
}

}  // namespace
}  // namespace system_test
