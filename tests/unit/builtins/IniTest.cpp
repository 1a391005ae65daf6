// read-inifile and write-inifile on real files: private-profile behaviour, the file must exist,
// relative names are taken against the current directory.
#include "SystemFixture.h"

namespace system_test {
namespace {

constexpr const char* kIni =
    "; settings\r\n"
    "[Option]\r\n"
    "  menu_wait = 300  \r\n"
    "editor=c:\\表\\edit.exe\r\n"
    "\r\n"
    "[Lisp]\r\n"
    "left=10\r\n";

class IniTest : public SystemFixture {
  protected:
    IniTest() { folder.WriteFile("t.ini", kIni); }

    std::string File() const { return Literal(folder / "t.ini"); }

    TempFolder folder;
};

struct ReadCase {
    const char* section;
    const char* key;
    const char* value;
};

class IniReadTest : public IniTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsTheValueOrTheEmptyText) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(
        Run("(read-inifile " + File() + " " + Literal(c.section) + " " + Literal(c.key) + ")"),
        Printed(c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, IniReadTest,
                         ::testing::Values(ReadCase{"Option", "menu_wait", "300"},
                                           ReadCase{"OPTION", "MENU_WAIT", "300"},
                                           ReadCase{"option", "editor", "c:\\表\\edit.exe"},
                                           ReadCase{"Lisp", "left", "10"},
                                           ReadCase{"Lisp", "menu_wait", ""},
                                           ReadCase{"Missing", "left", ""}));

TEST_F(IniTest, AFourthReadArgumentIsNotEvaluated) {
    EXPECT_EQ(Run("(read-inifile " + File() + " \"Lisp\" \"left\" (undefined-function))"),
              Printed("10"));
}

TEST_F(IniTest, LongValuesAreCutAt1023Bytes) {
    folder.WriteFile("long.ini", "[s]\r\nk=" + std::string(1500, 'x') + "\r\n");
    EXPECT_EQ(Run("(read-inifile " + Literal(folder / "long.ini") + " \"s\" \"k\")"),
              Printed(std::string(1023, 'x')));
}

struct WriteCase {
    const char* arguments;  // after the file name
    const char* fileAfter;
};

class IniWriteTest : public IniTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheKeyLine) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(Run("(write-inifile " + File() + " " + c.arguments + ")"), "t ");
    EXPECT_EQ(folder.Contents("t.ini"), c.fileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniWriteTest,
    ::testing::Values(
        WriteCase{"\"lisp\" \"LEFT\" \"20\"",
                  "; settings\r\n[Option]\r\n  menu_wait = 300  \r\neditor=c:\\表\\edit.exe\r\n"
                  "\r\n[Lisp]\r\nleft=20\r\n"},
        WriteCase{"\"Lisp\" \"top\" \"表\"",
                  "; settings\r\n[Option]\r\n  menu_wait = 300  \r\neditor=c:\\表\\edit.exe\r\n"
                  "\r\n[Lisp]\r\nleft=10\r\ntop=表\r\n"},
        WriteCase{"\"New\" \"k\" \"v\"",
                  "; settings\r\n[Option]\r\n  menu_wait = 300  \r\neditor=c:\\表\\edit.exe\r\n"
                  "\r\n[Lisp]\r\nleft=10\r\n\r\n[New]\r\nk=v\r\n"},
        WriteCase{"\"Lisp\" \"left\"",
                  "; settings\r\n[Option]\r\n  menu_wait = 300  \r\neditor=c:\\表\\edit.exe\r\n"
                  "\r\n[Lisp]\r\nleft=\r\n"},
        WriteCase{"\"Lisp\" \"left\" nil",
                  "; settings\r\n[Option]\r\n  menu_wait = 300  \r\neditor=c:\\表\\edit.exe\r\n"
                  "\r\n[Lisp]\r\nleft=\r\n"}));

TEST_F(IniTest, WrittenValuesReadBack) {
    EXPECT_EQ(Run("(write-inifile " + File() + " \"Option\" \"editor\" \"d:\\\\ソ表\")\n" +
                  "(read-inifile " + File() + " \"option\" \"EDITOR\")"),
              Printed("d:\\ソ表"));
}

TEST_F(IniTest, AMissingFileIsAnErrorAndIsNotCreated) {
    folder.MakeFolder("dir.ini");
    for (const std::string name : {"missing.ini", "dir.ini", "*.ini"}) {
        const std::string path = folder / name;
        EXPECT_EQ(ErrorOf("(read-inifile " + Literal(path) + " \"s\" \"k\")"),
                  LineOneError("read-inifile", "指定したファイルがありません", path));
        EXPECT_EQ(ErrorOf("(write-inifile " + Literal(path) + " \"s\" \"k\" \"v\")"),
                  LineOneError("write-inifile", "指定したファイルがありません", path));
    }
    EXPECT_EQ(folder.Contents("missing.ini"), "<none>");
}

TEST_F(IniTest, ARelativeNameIsTakenInTheCurrentDirectory) {
    CurrentDirectoryScope inside(lisp::NativePath(folder.Path()));
    EXPECT_EQ(Run("(write-inifile \"t.ini\" \"Lisp\" \"left\" \"5\")\n"
                  "(read-inifile \"t.ini\" \"Lisp\" \"left\")"),
              Printed("5"));
    EXPECT_NE(folder.Contents("t.ini").find("left=5\r\n"), std::string::npos);
}

TEST_F(IniTest, ArgumentsAreCheckedBeforeTheFile) {
    EXPECT_EQ(ErrorOf("(read-inifile \"a\" \"b\")"),
              ArgumentError("read-inifile", "引数の数が不正です", "(\"a\" \"b\")"));
    EXPECT_EQ(
        ErrorOf("(write-inifile \"a\" \"b\" \"c\" \"d\" \"e\")"),
        ArgumentError("write-inifile", "引数の数が不正です", "(\"a\" \"b\" \"c\" \"d\" \"e\")"));
    EXPECT_EQ(ErrorOf("(read-inifile \"a\" 1 \"c\")"),
              ArgumentError("read-inifile", "引数の属性が不正です", "1"));
    EXPECT_EQ(ErrorOf("(write-inifile " + File() + " \"s\" \"k\" 5)"),
              ArgumentError("write-inifile", "引数の属性が不正です", "5"));
}

}  // namespace
}  // namespace system_test
