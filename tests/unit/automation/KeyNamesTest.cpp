// The key vocabulary: names to codes, the extended and scanned codes, the display table, the
// single-key code and the upper-case mapping of key texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "DryRunHost.h"
#include "KeyDisplayNames.h"
#include "KeyNames.h"
#include "KeySequence.h"

namespace {

class UsDesktop : public ::testing::Test {
  protected:
    std::ostringstream trace;
    host::DryRunHost host{host::Trace(trace, false), {}, {}};
};

struct NameCase {
    const char* name;
    int code;
};

class KeyNameToCodeTest : public UsDesktop, public ::testing::WithParamInterface<NameCase> {};

TEST_P(KeyNameToCodeTest, MapsTheNameExactly) {
    EXPECT_EQ(GetParam().code, automation::KeyNameToCode(host, GetParam().name)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyNameToCodeTest,
    ::testing::Values(NameCase{"ESC", 27}, NameCase{"LCLICK", 1}, NameCase{"MCLICK", 4},
                      NameCase{"RCLICK", 2}, NameCase{"RET", 13}, NameCase{"F1", 112},
                      NameCase{"F12", 123}, NameCase{"F13", -1}, NameCase{"BREAK", 3},
                      NameCase{"PRINTSCREEN", 44}, NameCase{"NUM0", 96}, NameCase{"NUM9", 105},
                      NameCase{"NUM*", 106}, NameCase{"SEPARATER", 108}, NameCase{"NUM/", 111},
                      NameCase{"KANJI", 25}, NameCase{"MUHENKAN", 29},
                      // the US layout types ";" with the key 0xBA
                      NameCase{"SEMICOLON", 186},
                      // names are matched as written: callers upper-case first
                      NameCase{"ret", -1}, NameCase{"", -1}, NameCase{"OEM-186", -1},
                      // the number after CODE- is read by the standard integer conversion
                      NameCase{"CODE-65", 65}, NameCase{"CODE-$41", 65}, NameCase{"CODE- 7", 7},
                      NameCase{"CODE-+9", 9}, NameCase{"CODE-X", -1}, NameCase{"CODE-", -1},
                      NameCase{"CODE-6A", -1}));

TEST(KeyCodeSets, ExtendedKeysAreTheListedOnes) {
    for (int code = 0; code <= 256; ++code) {
        const bool listed = code == 3 || (code >= 16 && code <= 18) || (code >= 33 && code <= 40) ||
                            code == 44 || code == 45 || code == 46 || code == 111 || code == 144;
        EXPECT_EQ(listed, automation::IsExtendedKeyCode(code)) << code;
    }
}

TEST(KeyCodeSets, ScannedKeysAscendAndSkipTheGaps) {
    const auto& codes = automation::ScannedKeyCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(1, codes.front());
    EXPECT_EQ(239, codes.back());
    for (int absent : {0, 5, 10, 14, 26, 42, 58, 64, 91, 124, 146, 185, 193, 218, 229, 231, 240}) {
        EXPECT_EQ(codes.end(), std::find(codes.begin(), codes.end(), absent)) << absent;
    }
    for (int present : {4, 12, 27, 41, 57, 65, 90, 123, 145, 192, 228, 230, 233}) {
        EXPECT_NE(codes.end(), std::find(codes.begin(), codes.end(), present)) << present;
    }
}

struct DisplayCase {
    int code;
    const char* text;
};

class KeyDisplayNamesTest : public UsDesktop, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(KeyDisplayNamesTest, GivesEachCodeTheTextWrittenLast) {
    const automation::KeyDisplayNames names = automation::BuildKeyDisplayNames(host);
    EXPECT_EQ(GetParam().text, names.Of(GetParam().code)) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyDisplayNamesTest,
    ::testing::Values(DisplayCase{1, "[LCLICK]"}, DisplayCase{13, "[RET]"}, DisplayCase{48, "0"},
                      DisplayCase{65, "A"}, DisplayCase{90, "Z"}, DisplayCase{96, "[NUM0]"},
                      DisplayCase{108, "[SEPARATER]"}, DisplayCase{112, "[F1]"},
                      DisplayCase{123, "[F12]"}, DisplayCase{144, "[NUMLOCK]"},
                      DisplayCase{145, "[SCROLLLOCK]"},
                      // ":" and ";" share a key on the US layout: ";" is written last
                      DisplayCase{186, "[Semicolon]"}, DisplayCase{188, ","},
                      // "_" shares the key of "-" and is written after it
                      DisplayCase{189, "_"}, DisplayCase{191, "/"}, DisplayCase{219, "["},
                      DisplayCase{220, "\\"}, DisplayCase{221, "]"},
                      // "@" is Shift+2 on the US layout, so it overwrites the digit
                      DisplayCase{50, "@"}, DisplayCase{54, "^"}, DisplayCase{200, "[OEM-200]"},
                      DisplayCase{256, "[OEM-256]"}, DisplayCase{0, ""}, DisplayCase{257, ""}));

struct SingleKeyCase {
    const char* text;
    int code;
};

class SingleKeyCodeTest : public UsDesktop, public ::testing::WithParamInterface<SingleKeyCase> {};

TEST_P(SingleKeyCodeTest, NamesOneKey) {
    EXPECT_EQ(GetParam().code, automation::SingleKeyCode(host, GetParam().text)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, SingleKeyCodeTest,
                         ::testing::Values(SingleKeyCase{"[RET]", 13}, SingleKeyCase{"[ret]", 13},
                                           SingleKeyCase{"[F12]", 123},
                                           SingleKeyCase{"[code-$41]", 65},
                                           SingleKeyCase{"[FOO]", -1}, SingleKeyCase{"[]", -1},
                                           // the unshifted key of a character, whatever follows it
                                           SingleKeyCase{"a", 65}, SingleKeyCase{"A", 65},
                                           SingleKeyCase{"!x", 49}, SingleKeyCase{"[", 219},
                                           SingleKeyCase{"[RET", 219}, SingleKeyCase{"]", 221},
                                           // no "++" handling here
                                           SingleKeyCase{"[SHIFT++]", -1},
                                           // empty: treated as a name that is not in the table
                                           SingleKeyCase{"", -1}));

}  // namespace
