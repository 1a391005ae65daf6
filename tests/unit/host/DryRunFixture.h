// A dry-run desktop whose trace lands in a buffer the test reads.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DryRunHost.h"
#include "TraceLines.h"

class DryRunFixture : public ::testing::Test {
  protected:
    // Rebuilds the desktop with these replies and windows.
    void Start(std::vector<std::string> replies, std::vector<host::WindowDecl> windows = {},
               bool utf8 = false) {
        trace_.str("");
        host_ = std::make_unique<host::DryRunHost>(host::Trace(trace_, utf8), std::move(replies),
                                                   std::move(windows));
    }

    // The trace lines written since the last call.
    std::vector<std::string> Lines() { return test_support::TakeTraceLines(trace_); }

    host::DryRunHost& Host() { return *host_; }

    void SetUp() override { Start({}); }

  private:
    std::ostringstream trace_;
    std::unique_ptr<host::DryRunHost> host_;
};
