// A desktop for the interpreter's tests: the dry run, with the break key, the answer to the
// abort question and the converter's start-up under the test's control.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DryRunHost.h"

namespace lisp_test {

class FakeHost : public host::DryRunHost {
  public:
    FakeHost() : DryRunHost(host::Trace(std::make_unique<std::ostringstream>(), false), {}, {}) {
        SetKeysMayBeDown(true);  // the test's person may hold a key at any time
    }

    bool IsKeyDown(int vk) override {
        ++keyQueries;
        return vk == downKey && keyQueries > downAfterQueries;
    }
    host::BoxAnswer ShowMessageBox(const host::MessageBoxRequest& request) override {
        boxes.push_back(request);
        downKey = -1;  // the person lets go of the key while answering
        return answer;
    }
    bool StartProcess(const host::ProcessRequest& request) override {
        processes.push_back(request);
        return processStarts;
    }

    int downKey = -1;          // the key held down, -1 for none
    int downAfterQueries = 0;  // held down from this many queries on
    int keyQueries = 0;
    host::BoxAnswer answer = host::BoxAnswer::No;
    std::vector<host::MessageBoxRequest> boxes;
    bool processStarts = true;
    std::vector<host::ProcessRequest> processes;
};

}  // namespace lisp_test
