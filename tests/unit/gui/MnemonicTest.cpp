// Access keys of captions: the character after a single "&".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mnemonic.h"

TEST(Mnemonic, IsTheCharacterAfterASingleAmpersand) {
    struct Case {
        std::string caption;
        char key;
    };
    const std::vector<Case> cases = {
        {"終了(&Q)", 'Q'}, {"停止(&s)", 'S'}, {"&Tolvex", 'T'}, {"Save && quit", '\0'},
        {"A && &B", 'B'},  {"&&&C", 'C'},     {"no key", '\0'}, {"ends with &", '\0'},
        {"", '\0'},        {"&1", '1'},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, gui::MnemonicOf(c.caption)) << c.caption;
}

TEST(Mnemonic, MatchesEitherCaseOfTheKey) {
    EXPECT_TRUE(gui::IsMnemonic("終了(&Q)", 'q'));
    EXPECT_TRUE(gui::IsMnemonic("終了(&Q)", 'Q'));
    EXPECT_FALSE(gui::IsMnemonic("終了(&Q)", 'S'));
    EXPECT_FALSE(gui::IsMnemonic("no key", '\0'));
}
