// An interpreter on the fake desktop, initialised, with the test built-ins.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "Interpreter.h"
#include "LispRun.h"
#include "PlayerInterpreter.h"
#include "TestBuiltins.h"

namespace lisp_test {

class LispFixture : public ::testing::Test {
  protected:
    LispFixture() : lisp(host, test_support::PlayerEmbeddingWith(host, player, {TestBuiltins()})) {
        lisp.InitInterpreter();
    }

    std::string Run(const std::string& text) { return test_support::RunConsole(lisp, text); }
    std::string ErrorOf(const std::string& text) { return test_support::ErrorOf(lisp, text); }

    FakeHost host;
    session::PlayerState player;
    lisp::Interpreter lisp;
};

}  // namespace lisp_test
