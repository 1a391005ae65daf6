#include "VeskRun.h"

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

private:
    std::ostream& out_;
    bool utf8_;
};

session::PlayerState MakePlayerState(const VeskOptions& options, const std::string& exeDir,
                                  host::Host& desktop) {
    session::PlayerState player;
    player.ExeDir = exeDir;
    automation::TakeSettings(player, automation::ReadSettings(options.iniPath.empty()
                                                                   ? exeDir + "Tolvex.INI"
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

int Evaluate(const VeskOptions& options, lisp::Interpreter& lisp,
             const session::PlayerState& player, Output& out, Output& err) {
    if (options.hasEvalText) {
        std::string text = options.evalText;
        if (options.utf8) {
            try {
                text = encoding::Utf8ToCp932(text);
            } catch (const encoding::EncodingError& error) {
                err.Line(std::string("vesk: -e: ") + error.what());
                return 2;
            }
        }
        out.Line(lisp.EvaluateConsoleText(SplitEvalText(text)));
        TraceHotkeys(options, lisp, player);
        return 0;
    }
    if (!lisp::FileExists(lisp::NativePath(options.file))) {
        err.Line("vesk: " + options.file + ": no such file");
        return 2;
    }
    lisp.InitInterpreter();
    std::string printed;
    lisp.LoadFile(options.file, &printed);
    if (options.print) out.Line(printed);
    TraceHotkeys(options, lisp, player);
    lisp.CleanupInterpreter();
    return 0;
}

}  // namespace

int RunVesk(const VeskOptions& options, const std::string& exeDir, std::ostream& out,
            std::ostream& err) {
    Output outLines(out, options.utf8);
    Output errLines(err, options.utf8);
    try {
        host::DryRunOptions dryRun;
        dryRun.traceFile = options.traceFile;
        dryRun.utf8 = options.utf8;
        dryRun.replies = options.replies;
        dryRun.windows = options.windows;
        const std::unique_ptr<host::Host> desktop = host::MakeHost(options.dryRun, dryRun);
        const InterruptRelease interrupt(*desktop);
        session::PlayerState player = MakePlayerState(options, exeDir, *desktop);
        VeskDesktop automation(*desktop, player);
        // On the heap: its tables are hundreds of kilobytes.
        const auto lisp = std::make_unique<lisp::Interpreter>(*desktop, automation.Embedding());
        return Evaluate(options, *lisp, player, outLines, errLines);
    } catch (const automation::HaltRequest& halt) {
        return halt.exitCode;
    } catch (const lisp::LispError& error) {
        errLines.Line(error.Report());
        return 1;
    } catch (const host::DryRunOptionError& error) {
        errLines.Line(std::string("vesk: ") + error.what());
        return 2;
    } catch (const host::DryRunStopped& error) {
        errLines.Line(std::string("vesk: ") + error.what());
        return 3;
    } catch (const std::exception& error) {
        // Whatever else gives up (memory, say) ends the evaluation as an error does, after the
        // release of what the script held.
        errLines.Line(error.what());
        return 1;
    }
}

}  // namespace vesk
