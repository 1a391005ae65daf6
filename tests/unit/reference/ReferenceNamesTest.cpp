#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ReferenceHeadings.h"
#include "RegisteredNames.h"

namespace {

using Names = std::vector<std::string>;

std::string Joined(const Names& names) {
    std::string text;
    for (const auto& name : names) text += name + " ";
    return text;
}

TEST(ReferenceHeadings, TakesOnlyEntryHeadings) {
    struct Case {
        const char* text;
        Names names;
    };
    const Case cases[] = {
        {"### `car`\n本文\n### `*RET*`\n", {"car", "*RET*"}},
        {"### `string-match`\r\n### `+`  \r\n", {"string-match", "+"}},
        {"## `car`\n#### `cdr`\n```\n### car\n", {}},  // other levels, no backticks
        {"本文 ### `car`\n### ``\n### `open\n", {}},   // not at line start, empty, open
        {"### `__version`", {"__version"}},            // last line without a line end
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference::ReferenceHeadings(c.text), c.names) << c.text;
    }
}

TEST(ReferenceHeadings, ComparesBothWays) {
    const auto drift =
        reference::CompareNames({"car", "cdr", "*menu*"}, {"car", "cdr", "cadr", "car"});
    EXPECT_EQ(drift.undocumented, Names{"*menu*"});
    EXPECT_EQ(drift.unregistered, Names{"cadr"});
    EXPECT_EQ(drift.repeated, Names{"car"});
}

TEST(RegisteredNames, HoldsEveryFunctionAndGlobal) {
    const auto entries = reference::RegisteredNames();
    // the documented automation names, then those added after them (wait-window, show-menu)
    ASSERT_EQ(entries.size(), 106u + 34u + 2u + 28u);
    EXPECT_EQ(entries.front().name, "setq");
    EXPECT_EQ(entries.front().kind, "special-form");
    EXPECT_EQ(entries[106].name, "key");
    EXPECT_EQ(entries[106].kind, "automation");
    EXPECT_EQ(entries[139].name, "__copyright");
    EXPECT_EQ(entries[140].name, "wait-window");
    EXPECT_EQ(entries[140].kind, "automation");
    EXPECT_EQ(entries[141].name, "show-menu");
    EXPECT_EQ(entries[142].name, "*RET*");
    EXPECT_EQ(entries[142].kind, "constant");
    EXPECT_EQ(entries.back().name, "*hotkeys*");
    EXPECT_EQ(entries.back().kind, "variable");
}

TEST(UserReference, DescribesExactlyTheRegisteredNames) {
    std::ifstream file(TOLVEX_REFERENCE_FILE, std::ios::binary);
    ASSERT_TRUE(file) << TOLVEX_REFERENCE_FILE;
    std::stringstream text;
    text << file.rdbuf();
    Names registered;
    for (const auto& entry : reference::RegisteredNames()) registered.push_back(entry.name);
    const auto drift =
        reference::CompareNames(registered, reference::ReferenceHeadings(text.str()));
    EXPECT_TRUE(drift.undocumented.empty()) << "no entry for: " << Joined(drift.undocumented);
    EXPECT_TRUE(drift.unregistered.empty()) << "not registered: " << Joined(drift.unregistered);
    EXPECT_TRUE(drift.repeated.empty()) << "more than one entry: " << Joined(drift.repeated);
}

}  // namespace
