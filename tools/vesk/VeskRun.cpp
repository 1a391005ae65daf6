#include "VeskRun.h"

#include <cstring>
#include <memory>
#include <vector>

#include "DryRunErrors.h"
#include "Encoding.h"
#include "HostFactory.h"
#include "Hotkeys.h"
#include "InterruptRelease.h"
#include "LispCore.h"
#include "SettingsFile.h"
#include "VeskDesktop.h"

namespace vesk {

namespace {

// Lines of -e TEXT: they end at CR LF or LF.
std::vector<std::string> SplitEvalText(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        std::size_t end = lf;
        if (end > start && text[end - 1] == '\r') --end;
        lines.push_back(text.substr(start, end - start));
        start = lf + 1;
    }
}

class Output {
  public:
    Output(std::ostream& out, bool utf8) : out_(out), utf8_(utf8) {}
    void Line(const std::string& text) {
        out_ << (utf8_ ? encoding::Cp932ToUtf8(text) : text) << '\n';
        out_.flush();
    }
    // False once a write has failed (a full disk, a closed pipe).
    bool Written() {
        out_.flush();
        return static_cast<bool>(out_);
    }

  private:
    std::ostream& out_;
    bool utf8_;
};

// How a run ends: its exit status and the report for stderr (none when empty).
struct Ending {
    int status = 0;
    std::string report;
};

// A write that failed is an error exit of its own, whatever the run did.
constexpr int kWriteFailed = 4;

session::PlayerState MakePlayerState(const VeskOptions& options, const std::string& exeDir,
                                     host::Host& desktop) {
    session::PlayerState player;
    player.ExeDir = exeDir;
    automation::TakeSettings(
        player, automation::ReadSettings(options.iniPath.empty() ? exeDir + "Tolvex.INI"
                                                                 : options.iniPath));
    const host::Point screen = desktop.ScreenSize();
    player.ScreenWidth = screen.x;
    player.ScreenHeight = screen.y;
    return player;
}

// The player registers *hotkeys* when an evaluation ends; the dry run traces what it would
// register and the boxes of the entries it would refuse.
void TraceHotkeys(const VeskOptions& options, lisp::Interpreter& lisp,
                  const session::PlayerState& player) {
    if (!options.dryRun) return;
    automation::HotkeyRegistry hotkeys(lisp.GetHost());
    hotkeys.Apply(automation::ReadHotkeyPlan(lisp), player.AppTitle);
}

Ending Evaluate(const VeskOptions& options, lisp::Interpreter& lisp,
                const session::PlayerState& player, Output& out) {
    if (options.hasEvalText) {
        std::string text = options.evalText;
        if (options.utf8) {
            try {
                text = encoding::Utf8ToCp932(text);
            } catch (const encoding::EncodingError& error) {
                return {2, std::string("vesk: -e: ") + error.what()};
            }
        }
        out.Line(lisp.EvaluateConsoleText(SplitEvalText(text)));
        TraceHotkeys(options, lisp, player);
        return {};
    }
    if (!lisp::FileExists(lisp::NativePath(options.file))) {
        return {2, "vesk: " + options.file + ": no such file"};
    }
    lisp.InitInterpreter();
    std::string printed;
    if (!lisp.LoadFile(options.file, &printed)) {
        return {2, "vesk: " + options.file + ": cannot be read"};
    }
    if (options.print) out.Line(printed);
    TraceHotkeys(options, lisp, player);
    lisp.CleanupInterpreter();
    return {};
}

// The run on a desktop that outlives it, so that its trace is written out after everything the
// run released.
Ending RunOn(const VeskOptions& options, const std::string& exeDir,
             std::unique_ptr<host::Host>& desktop, Output& out) {
    try {
        host::DryRunOptions dryRun;
        dryRun.traceFile = options.traceFile;
        dryRun.utf8 = options.utf8;
        dryRun.replies = options.replies;
        dryRun.windows = options.windows;
        desktop = host::MakeHost(options.dryRun, dryRun);
        const InterruptRelease interrupt(*desktop);
        session::PlayerState player = MakePlayerState(options, exeDir, *desktop);
        VeskDesktop automation(*desktop, player);
        // On the heap: its tables are hundreds of kilobytes.
        const auto lisp = std::make_unique<lisp::Interpreter>(*desktop, automation.Embedding());
        return Evaluate(options, *lisp, player, out);
    } catch (const automation::HaltRequest& halt) {
        return {halt.exitCode, {}};
    } catch (const lisp::LispError& error) {
        return {1, error.Report()};
    } catch (const host::DryRunOptionError& error) {
        return {2, std::string("vesk: ") + error.what()};
    } catch (const host::DryRunStopped& error) {
        return {3, std::string("vesk: ") + error.what()};
    } catch (const std::exception& error) {
        // Whatever else gives up (memory, say) ends the evaluation as an error does, after the
        // release of what the script held.
        return {1, error.what()};
    }
}

}  // namespace

int RunVesk(const VeskOptions& options, const std::string& exeDir, std::ostream& out,
            std::ostream& err) {
    Output outLines(out, options.utf8);
    Output errLines(err, options.utf8);
    std::unique_ptr<host::Host> desktop;
    Ending ending = RunOn(options, exeDir, desktop, outLines);
    int traceError = 0;
    const bool traced = desktop == nullptr || desktop->FlushRecord(traceError);
    desktop.reset();
    if (!ending.report.empty()) errLines.Line(ending.report);
    if (!traced) {
        errLines.Line(std::string("vesk: the trace cannot be written: ") +
                      std::strerror(traceError));
        ending.status = kWriteFailed;
    }
    if (!outLines.Written()) {
        errLines.Line("vesk: the standard output cannot be written");
        ending.status = kWriteFailed;
    }
    if (!errLines.Written()) ending.status = kWriteFailed;
    return ending.status;
}

}  // namespace vesk
