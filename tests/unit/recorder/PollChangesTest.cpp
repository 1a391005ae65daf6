// A poll of the key state: every change since the previous poll, in the order it most likely
// happened, a press shorter than the interval included.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PollChanges.h"
#include "WatchedCodes.h"

namespace {

using recorder::KeyReading;

constexpr int kLeft = 1, kShift = 16, kCtrl = 17;

// "+A" a press of code A, "-A" a release.
std::string Described(const std::vector<recorder::InputChange>& changes) {
    std::string text;
    for (const auto& change : changes) {
        text += (text.empty() ? "" : " ") + std::string(change.down ? "+" : "-") +
                std::to_string(change.code);
    }
    return text;
}

TEST(PollChanges, FindsEveryChangeInTheOrderItMostLikelyCame) {
    struct Case {
        const char* what;
        std::vector<int> downBefore;
        std::map<int, KeyReading> now;  // codes not listed are up, not pressed since
        std::string changes;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {'A'}, {{'A', {true, false}}}, ""},
        {"two presses in one poll, in increasing code order",
         {},
         {{'B', {true, true}}, {'A', {true, true}}},
         "+65 +66"},
        {"a modifier before its key", {}, {{'A', {true, true}}, {kShift, {true, true}}}, "+16 +65"},
        {"a release before the presses: Shift let go, then b typed",
         {kShift, 'A'},
         {{'B', {true, true}}},
         "-16 -65 +66"},
        {"a tap between two polls: pressed and let go", {}, {{'A', {false, true}}}, "+65 -65"},
        {"a chord tapped between two polls: Shift around its key",
         {},
         {{kShift, {false, true}}, {'A', {false, true}}},
         "+16 +65 -16 -65"},
        {"a button clicked between two polls", {}, {{kLeft, {false, true}}}, "+1 -1"},
        {"a key still held is not pressed again", {'A'}, {{'A', {true, true}}}, ""},
        {"codes never watched are not read", {}, {{5, {true, true}}, {91, {true, true}}}, ""},
        {"a modifier let go and a button pressed", {kCtrl}, {{kLeft, {true, true}}}, "-17 +1"},
    };
    for (const Case& c : cases) {
        recorder::KeyStates before{};
        for (int code : c.downBefore) before[static_cast<std::size_t>(code)] = true;
        const auto read = [&](int code) {
            const auto found = c.now.find(code);
            return found == c.now.end() ? KeyReading{} : found->second;
        };
        const auto changes = recorder::PollChanges(before, read, 1234, {7, 8});
        EXPECT_EQ(c.changes, Described(changes)) << c.what;
        for (const auto& change : changes) {
            EXPECT_EQ(1234u, change.timeMs) << c.what;
            EXPECT_EQ(7, change.at.x) << c.what;
            EXPECT_EQ(8, change.at.y) << c.what;
        }
    }
}

TEST(WatchedCodeOf, MapsLeftAndRightModifiersAndDropsTheRest) {
    const std::vector<std::pair<int, int>> cases = {
        {1, 1},    {4, 4},    {16, 16},  {160, 16},  {161, 16},    {162, 17},
        {163, 17}, {164, 18}, {165, 18}, {'A', 'A'}, {0xBA, 0xBA}, {0, 0},
        {5, 0},    {91, 0},   {166, 0},  {240, 0},   {256, 0},     {-1, 0},
    };
    for (const auto& [virtualKey, watched] : cases) {
        EXPECT_EQ(watched, recorder::WatchedCodeOf(virtualKey)) << virtualKey;
    }
}

}  // namespace
