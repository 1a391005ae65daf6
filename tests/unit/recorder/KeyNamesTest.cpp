// RecorderKeyNames: defaults, fixed entries and character keys placed by the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layouts.h"
#include "RecorderKeyNames.h"

namespace {

struct NameCase {
    int code;
    std::string text;
};

void ExpectNames(const recorder::RecorderKeyNames& names, const std::vector<NameCase>& cases) {
    for (const NameCase& c : cases) EXPECT_EQ(c.text, names.Of(c.code)) << "code " << c.code;
}

// Entries that do not depend on the layout.
const std::vector<NameCase> kFixed = {
    {1, "\"l\""},
    {2, "\"r\""},
    {4, "\"m\""},
    {3, "[Break]"},
    {8, "[BS]"},
    {13, "[RET]"},
    {16, "\"[Shift"},
    {17, "\"[Ctrl"},
    {18, "\"[Alt"},
    {21, "[Kana]"},
    {25, "[Kanji]"},
    {28, "[Henkan]"},
    {29, "[Muhenkan]"},
    {32, "[Space]"},
    {44, "[PrintScreen]"},
    {47, "[Help]"},
    {96, "[NUM0]"},
    {105, "[NUM9]"},
    {106, "[NUM*]"},
    {108, "[SEPARATER]"},
    {111, "[NUM/]"},
    {112, "[F1]"},
    {123, "[F12]"},
    {144, "[NumLock]"},
    {145, "[ScrollLock]"},
    {5, "[CODE-5]"},
    {42, "[CODE-42]"},
    {124, "[CODE-124]"},
    {230, "[CODE-230]"},
    {256, "[CODE-256]"},
    {0, ""},
    {257, ""},
    {-1, ""},
};

TEST(RecorderKeyNames, FixedEntriesAndDefaults) {
    ExpectNames(recorder::BuildRecorderKeyNames(recorder_test::UsScan), kFixed);
    ExpectNames(recorder::BuildRecorderKeyNames(recorder_test::Jp106Scan), kFixed);
}

TEST(RecorderKeyNames, UsLayoutPlacesCharactersAtItsKeys) {
    ExpectNames(recorder::BuildRecorderKeyNames(recorder_test::UsScan),
                {
                    {'A', "A"},
                    {'Z', "Z"},
                    {'0', "0"},
                    {'1', "1"},
                    // shifted characters share a digit key and come later, so they keep it
                    {'2', "@"},
                    {'6', "^"},
                    // ":" and ";" share a key; ";" comes later
                    {0xBA, "[Semicolon]"},
                    // "-" and "_" share a key; "_" comes later
                    {0xBD, "_"},
                    {0xBC, ","},
                    {0xBE, "."},
                    {0xBF, "/"},
                    {0xDB, "["},
                    {0xDC, "\\\\"},
                    {0xDD, "]"},
                    {0xC0, "[CODE-192]"},
                    {0xDE, "[CODE-222]"},
                    {0xE2, "[CODE-226]"},
                    {255, "[CODE-255]"},
                });
}

TEST(RecorderKeyNames, Jp106LayoutPlacesCharactersAtItsKeys) {
    ExpectNames(recorder::BuildRecorderKeyNames(recorder_test::Jp106Scan),
                {
                    {'2', "2"},
                    {'6', "6"},
                    {0xBA, ":"},
                    {0xBB, "[Semicolon]"},
                    {0xBD, "-"},
                    {0xC0, "@"},
                    {0xDB, "["},
                    {0xDD, "]"},
                    {0xDE, "^"},
                    // "\" and "_" share the ro key; "_" comes later
                    {0xE2, "_"},
                    {0xDC, "[CODE-220]"},
                    {255, "[CODE-255]"},
                });
}

TEST(RecorderKeyNames, CharactersNoKeyTypesLandAt255) {
    const auto lettersOnly = [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<int>(ch) : -1;
    };
    const recorder::RecorderKeyNames names = recorder::BuildRecorderKeyNames(lettersOnly);
    ExpectNames(names, {{255, "_"}, {'A', "A"}, {'0', "[CODE-48]"}, {13, "[RET]"}});
}

}  // namespace
