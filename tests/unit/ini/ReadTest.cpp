// Reading values, integers and names from INI text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "IniFile.h"

namespace {

ini::IniFile FromText(const std::string& text) {
    ini::IniFile file;
    file.SetText(text);
    return file;
}

TEST(IniReadString, FindsValuesLikeThePrivateProfileServices) {
    struct Case {
        const char* what;
        std::string text;
        std::string section;
        std::string key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"plain", "[Option]\r\nmenu_wait=300\r\n", "Option", "menu_wait", "300"},
        {"section case", "[Option]\r\nk=v\r\n", "OPTION", "k", "v"},
        {"key case", "[Option]\r\nNotLisp=1\r\n", "Option", "notlisp", "1"},
        {"blanks trimmed", "  [ Option ]  \r\n\t key \t=  a b \t\r\n", "Option", "key", "a b"},
        {"caller's blanks", "[Option]\r\nkey=v\r\n", " Option ", " key ", "v"},
        {"missing key", "[Option]\r\nk=v\r\n", "Option", "x", "<default>"},
        {"missing section", "[Option]\r\nk=v\r\n", "Lisp", "k", "<default>"},
        {"empty text", "", "Option", "k", "<default>"},
        {"other section's key", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", "B", "k", "<default>"},
        {"key before any section", "k=0\r\n[A]\r\n", "A", "k", "<default>"},
        {"first of two", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
        {"second section of a name", "[A]\r\nj=1\r\n[A]\r\nk=2\r\n", "A", "k", "<default>"},
        {"empty value", "[A]\r\nk=\r\n", "A", "k", ""},
        {"equals in value", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"comment", "[A]\r\n;k=1\r\n", "A", ";k", "<default>"},
        {"line without equals", "[A]\r\nk\r\n", "A", "k", "<default>"},
        {"double quotes", "[A]\r\nk=\" a \"\r\n", "A", "k", " a "},
        {"single quotes", "[A]\r\nk='x'\r\n", "A", "k", "x"},
        {"unpaired quote", "[A]\r\nk=\"x\r\n", "A", "k", "\"x"},
        {"LF line ends", "[A]\nk=1\nj=2", "A", "j", "2"},
        {"no final line end", "[A]\r\nk=v", "A", "k", "v"},
        {"Shift-JIS names", "[設定]\r\n表示=はい\r\n", "設定", "表示", "はい"},
        {"trail byte 0x5C", "[A]\r\nk=c:\\表\\\r\n", "A", "k", "c:\\表\\"},
        {"trail byte ]", "[ゾ]\r\nk=1\r\n", "ゾ", "k", "1"},
        {"trail byte [", "[A]\r\nゼ=2\r\n", "A", "ゼ", "2"},
        {"no fold in trail bytes", "[A]\r\nア=1\r\n", "A", "\x83\x61", "<default>"},
        {"no fold of full width", "[A]\r\nＡ=1\r\n", "A", "ａ", "<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromText(c.text).ReadString(c.section, c.key, "<default>"), c.expected) << c.what;
    }
}

TEST(IniReadString, CutsLongValuesAt1023BytesOnACharacterBoundary) {
    struct Case {
        std::string value;
        std::string expected;
    };
    std::string hiragana;
    for (int i = 0; i < 600; ++i) hiragana += "あ";
    const std::vector<Case> cases = {
        {std::string(1023, 'x'), std::string(1023, 'x')},
        {std::string(1100, 'x'), std::string(1023, 'x')},
        {"x" + hiragana, "x" + hiragana.substr(0, 1022)},
        {hiragana, hiragana.substr(0, 1022)},  // 1023 would split a character
    };
    for (const Case& c : cases) {
        const std::string read = FromText("[A]\r\nk=" + c.value + "\r\n").ReadString("A", "k", "");
        EXPECT_EQ(read, c.expected) << c.value.size();
    }
}

TEST(IniReadInteger, TakesLeadingDigits) {
    struct Case {
        std::string line;
        int expected;
    };
    const std::vector<Case> cases = {
        {"k=200", 200},
        {"k= -10 ", -10},
        {"k=+7", 7},
        {"k=12abc", 12},
        {"k=abc", 0},
        {"k=-", 0},
        {"k=", 99},
        {"j=1", 99},
        {"k=\"5\"", 5},
        {"k=99999999999", INT_MAX},
        {"k=-2147483648", INT_MIN},
        {"k=-99999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromText("[A]\r\n" + c.line + "\r\n").ReadInteger("a", "K", 99), c.expected)
            << c.line;
    }
}

TEST(IniReadNames, ListsKeysAndSectionsOnceInFileOrder) {
    const ini::IniFile file = FromText(
        "top=0\r\n[Option]\r\nb=1\r\n;c=2\r\nA=3\r\nB=4\r\n\r\n[Lisp]\r\nx=1\r\n[option]\r\nz="
        "5\r\n");
    EXPECT_EQ(file.ReadKeys("OPTION"), (std::vector<std::string>{"b", "A"}));
    EXPECT_EQ(file.ReadKeys("Missing"), std::vector<std::string>{});
    EXPECT_EQ(file.ReadSections(), (std::vector<std::string>{"Option", "Lisp"}));
}

}  // namespace
