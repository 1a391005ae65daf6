// An interpreter with the standard built-ins on a dry-run desktop whose trace the test reads,
// plus helpers for scripts that name files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BlockCountdownProbe.h"
#include "DryRunHost.h"
#include "LispCore.h"
#include "LispRun.h"
#include "PathText.h"
#include "PlayerInterpreter.h"
#include "StandardBuiltins.h"
#include "TraceLines.h"

namespace system_test {

// The dry run, also noting what each message box was asked to be and whether the input-block
// countdown ran while a dialog was up.
class RecordingHost : public host::DryRunHost {
  public:
    RecordingHost(std::ostream& trace, std::vector<std::string> replies,
                  const test_support::BlockCountdownProbe& countdown)
        : DryRunHost(host::Trace(trace, false), std::move(replies), {}), countdown_(countdown) {}

    host::BoxAnswer ShowMessageBox(const host::MessageBoxRequest& request) override {
        boxes.push_back(request);
        timerDuringDialog.push_back(countdown_.running);
        return DryRunHost::ShowMessageBox(request);
    }
    bool InputBox(const std::string& caption, const std::string& prompt,
                  std::string& text) override {
        inputCaptions.push_back(caption);
        timerDuringDialog.push_back(countdown_.running);
        return DryRunHost::InputBox(caption, prompt, text);
    }
    bool SelectDirectory(const std::string& caption, std::string& directory) override {
        timerDuringDialog.push_back(countdown_.running);
        return DryRunHost::SelectDirectory(caption, directory);
    }

    std::vector<host::MessageBoxRequest> boxes;
    std::vector<std::string> inputCaptions;
    std::vector<bool> timerDuringDialog;

  private:
    const test_support::BlockCountdownProbe& countdown_;
};

class SystemFixture : public ::testing::Test {
  protected:
    SystemFixture() { Start({}); }

    // A fresh desktop (with these replies) and interpreter.
    void Start(std::vector<std::string> replies) {
        lisp_.reset();
        trace_.str("");
        host_ = std::make_unique<RecordingHost>(trace_, std::move(replies), countdown);
        lisp_ = std::make_unique<lisp::Interpreter>(
            *host_,
            test_support::PlayerEmbeddingWith(*host_, player, lisp::StandardBuiltinTables(player)));
    }

    std::string Run(const std::string& text) { return test_support::RunConsole(*lisp_, text); }
    std::string ErrorOf(const std::string& text) { return test_support::ErrorOf(*lisp_, text); }

    std::vector<std::string> TraceLines() { return test_support::TakeTraceLines(trace_); }

    RecordingHost& Host() { return *host_; }
    // A collection at every new cell (lisp/CellHeap.h).
    void CheckCells() { lisp_->CheckCells(true); }

    session::PlayerState player;
    test_support::BlockCountdownProbe countdown{player};

  private:
    std::ostringstream trace_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<lisp::Interpreter> lisp_;
};

// The printed form of a text value.
inline std::string Printed(const std::string& text) {
    return "\"" + text + "\" ";
}

// A Lisp string literal holding text: real backslashes doubled (a 0x5C trail byte stays
// single) and double quotes escaped.
std::string Literal(const std::string& text);

// The report of an argument error raised on line 1 of console input; detail is the argument
// or the flat argument list as written (blank-separated atoms without blanks of their own).
std::string ArgumentError(const std::string& routine, const std::string& message,
                          const std::string& detail);
// The report of an error raised on line 1 of console input with a detail text of its own.
std::string LineOneError(const std::string& routine, const std::string& message,
                         const std::string& detail);

// A new empty folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as a Windows path text ending with a backslash.
    const std::string& Path() const { return path_; }
    // A name inside, as a Windows path text.
    std::string operator/(const std::string& name) const { return path_ + name; }

    // Files and folders by their name inside (Shift-JIS, backslash-separated).
    void WriteFile(const std::string& name, const std::string& bytes) const;
    void MakeFolder(const std::string& name) const;
    // The file's bytes; "<dir>" for a folder, "<none>" when nothing has that name.
    std::string Contents(const std::string& name) const;

  private:
    std::string native_;
    std::string path_;
};

// Makes the current directory a given one for the test's time.
class CurrentDirectoryScope {
  public:
    explicit CurrentDirectoryScope(const std::string& native);
    ~CurrentDirectoryScope();
    CurrentDirectoryScope(const CurrentDirectoryScope&) = delete;
    CurrentDirectoryScope& operator=(const CurrentDirectoryScope&) = delete;

  private:
    std::string previous_;
};

}  // namespace system_test
