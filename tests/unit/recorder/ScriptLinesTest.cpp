// Window titles written as script strings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScriptLines.h"

namespace {

TEST(LispStringLiteral, EscapesQuotesAndBackslashesButNotSecondBytes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"Dummy", "\"Dummy\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\temp", "\"C:\\\\temp\""},
        // ソ and 表 end with the byte of a backslash
        {"\x83\x5c\x95\x5c", "\"\x83\x5c\x95\x5c\""},
        {"\x83\x5c\\", "\"\x83\x5c\\\\\""},
        {"hello.txt - \x83\x81\x83\x82\x92\xa0", "\"hello.txt - \x83\x81\x83\x82\x92\xa0\""},
    };
    for (const auto& [text, literal] : cases) EXPECT_EQ(literal, recorder::LispStringLiteral(text));
}

}  // namespace
