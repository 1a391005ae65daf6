// The player window's contract (tests/scripts/player_window_contract.lisp) on the unit tests'
// window in memory: the same cases run on vesk's window and on Tolvex.exe's real one.
#include <fstream>
#include <sstream>

#include "AutomationFixture.h"

namespace automation_test {
namespace {

TEST_F(AutomationFixture, KeepsThePlayerWindowContract) {
    std::ifstream file(TOLVEX_PLAYER_WINDOW_CONTRACT, std::ios::binary);
    ASSERT_TRUE(file) << TOLVEX_PLAYER_WINDOW_CONTRACT;
    std::ostringstream text;
    text << file.rdbuf();
    // the list of the failed cases, as (name got expected)
    EXPECT_EQ("nil ", Run(text.str()));
}

}  // namespace
}  // namespace automation_test
