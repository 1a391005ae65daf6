// An interpreter with the standard built-ins on a silent dry-run desktop, evaluating script
// text the way the console does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DryRunHost.h"
#include "Interpreter.h"
#include "LispRun.h"
#include "PlayerInterpreter.h"
#include "StandardBuiltins.h"

namespace core_test {

// One script and what it prints, or the report of the error it ends with, byte for byte.
struct ScriptCase {
    const char* script;
    const char* expected;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptCase& c) {
    return out << c.script;
}

class CoreFixture {
  public:
    CoreFixture()
        : host_(host::Trace(std::make_unique<std::ostringstream>(), false), {}, {}),
          lisp_(host_, test_support::PlayerEmbeddingWith(host_, player_,
                                                         lisp::StandardBuiltinTables(player_))) {
        lisp_.InitInterpreter();
    }

    // The printed value of the last form, or the error report.
    std::string Run(const std::string& script) { return test_support::Outcome(lisp_, script); }
    // A collection at every new cell (lisp/CellHeap.h).
    void CheckCells() { lisp_.CheckCells(true); }

  private:
    host::DryRunHost host_;
    session::PlayerState player_;
    lisp::Interpreter lisp_;
};

// A parameterised test over a table of script cases.
class ScriptTest : public ::testing::TestWithParam<ScriptCase> {
  protected:
    void Check() {
        const ScriptCase& c = GetParam();
        EXPECT_EQ(fixture_.Run(c.script), c.expected) << c.script;
    }

    CoreFixture fixture_;
};

}  // namespace core_test
