// Writing entries into INI text: in place, appended, and refused when the file could break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IniFile.h"

namespace {

struct WriteCase {
    const char* what;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

TEST(IniWriteString, ChangesOnlyTheWrittenEntry) {
    const std::vector<WriteCase> cases = {
        {"replace in place", "; c\r\n[Option]\r\nA=1\r\nB = 2 \r\nC=3\r\n", "Option", "B", "9",
         "; c\r\n[Option]\r\nA=1\r\nB = 9\r\nC=3\r\n"},
        {"names folded", "[Option]\r\nMenu_Wait=1\r\n", "OPTION", "menu_wait", "2",
         "[Option]\r\nMenu_Wait=2\r\n"},
        {"caller's blanks trimmed", "[A]\r\nk=1\r\n", " A ", " k ", "2", "[A]\r\nk=2\r\n"},
        {"empty value", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
        {"append key before the blank line", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
         "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"append key to an empty section", "[A]\r\n[B]\r\n", "A", "x", "1",
         "[A]\r\nx=1\r\n[B]\r\n"},
        {"append key after comments", "junk\r\n \t\r\n[A]\r\n;note\r\n", "A", "k", "v",
         "junk\r\n \t\r\n[A]\r\n;note\r\nk=v\r\n"},
        {"only the first of two sections", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "a", "y", "3",
         "[A]\r\nx=1\r\ny=3\r\n[A]\r\ny=2\r\n"},
        {"append key without final line end", "[A]\r\nx=1", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n"},
        {"append section", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"append section after a blank line", "[A]\r\nx=1\r\n\r\n", "B", "y", "2",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"append section without final line end", "[A]\r\nx=1", "B", "y", "2",
         "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"append section to nothing", "", "B", "y", "2", "[B]\r\ny=2\r\n"},
        {"LF lines kept", "[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\r\n"},
        {"Shift-JIS in place", "[表]\r\n表示=ア\r\n", "表", "表示", "ゾ\\",
         "[表]\r\n表示=ゾ\\\r\n"},
        {"section name with trail byte ]", "", "ゾ", "k", "v", "[ゾ]\r\nk=v\r\n"},
        {"value with quotes kept", "", "A", "k", "\"q\"", "[A]\r\nk=\"q\"\r\n"},
        {"value up to its NUL", "", "A", "k", std::string("ab\0cd", 5), "[A]\r\nk=ab\r\n"},
    };
    for (const WriteCase& c : cases) {
        ini::IniFile file;
        file.SetText(c.before);
        EXPECT_TRUE(file.WriteString(c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(file.Text(), c.after) << c.what;
    }
}

TEST(IniWriteString, RefusesNamesAndValuesThatWouldBreakTheFile) {
    const std::string before = "[A]\r\nk=1\r\n";
    const std::vector<WriteCase> cases = {
        {"empty section", before, "", "k", "v", before},
        {"blank key", before, "A", " \t", "v", before},
        {"key with =", before, "A", "a=b", "v", before},
        {"key starting a section", before, "A", "[B]", "v", before},
        {"key starting a comment", before, "A", ";k", "v", before},
        {"section with ]", before, "A]x", "k", "v", before},
        {"section with line end", before, "A\r\nB", "k", "v", before},
        {"key with line end", before, "A", "k\nj", "v", before},
        {"value with line end", before, "A", "k", "1\r\n[B]", before},
    };
    for (const WriteCase& c : cases) {
        ini::IniFile file;
        file.SetText(c.before);
        EXPECT_FALSE(file.WriteString(c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(file.Text(), c.after) << c.what;
    }
}

TEST(IniWriteString, ReadsBackWhatItWrote) {
    ini::IniFile file;
    file.SetText("[Option]\r\nform_top=-10\r\n");
    ASSERT_TRUE(file.WriteString("Option", "form_fontname", "ＭＳ ゴシック"));
    ASSERT_TRUE(file.WriteString("Lisp", "top", "5"));
    EXPECT_EQ(file.ReadString("option", "FORM_FONTNAME", ""), "ＭＳ ゴシック");
    EXPECT_EQ(file.ReadInteger("Option", "form_top", 0), -10);
    EXPECT_EQ(file.ReadInteger("Lisp", "top", 0), 5);
}

}  // namespace
