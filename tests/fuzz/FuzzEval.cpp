// The reader and evaluator on the dry-run desktop with vesk's headless window (the menu, the
// form and their settings): any script text, line by line as vesk -e gives it. The file
// built-ins work inside a scratch folder emptied before each run, on plain names written as
// literals (a fuzzed script could otherwise reach any file), and a step bound ends endless
// loops.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DryRunErrors.h"
#include "DryRunHost.h"
#include "Interpreter.h"
#include "LispError.h"
#include "ScratchFolder.h"
#include "VeskDesktop.h"

namespace {

constexpr int kMaxSteps = 20000;

struct StepLimitReached {};

// The dry-run desktop with the break key asked at every step, which counts the steps.
class SteppedHost : public host::DryRunHost {
  public:
    explicit SteppedHost(host::Trace trace) : DryRunHost(std::move(trace), {}, {}) {
        SetKeysMayBeDown(true);
    }
    // The release of held input at the end asks too, after the evaluation.
    void StopCounting() { counting_ = false; }
    bool IsKeyDown(int vk) override {
        if (counting_ && ++steps_ > kMaxSteps) throw StepLimitReached{};
        return DryRunHost::IsKeyDown(vk);
    }
    void SendKey(int vk, bool down, bool extended, int scanCode) override {
        DryRunHost::SendKey(vk, down, extended, scanCode);
        SetKeysMayBeDown(true);
    }
    void SendMouseButton(host::MouseButton button, bool down) override {
        DryRunHost::SendMouseButton(button, down);
        SetKeysMayBeDown(true);
    }

  private:
    int steps_ = 0;
    bool counting_ = true;
};

// The built-ins that name files, and each one's own handler.
std::map<std::string_view, lisp::BuiltinHandler>& FileHandlers() {
    static std::map<std::string_view, lisp::BuiltinHandler> handlers = {
        {"copy-file", nullptr},        {"move-file", nullptr},
        {"delete-file", nullptr},      {"create-directory", nullptr},
        {"delete-directory", nullptr}, {"write-inifile", nullptr},
        {"read-inifile", nullptr},     {"strings-save", nullptr},
        {"strings-load", nullptr},     {"load", nullptr}};
    return handlers;
}

// A name within the current folder: no separator, drive or parent, nothing hidden.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// A file built-in whose arguments are all literals, the texts among them plain names.
void ConfinedFileBuiltin(lisp::BuiltinCall& call) {
    lisp::Cell cursor = call.args;
    while (cursor.carType == lisp::ctList) {
        const lisp::Cell arg = call.lisp.NextArg(cursor);
        const bool literal = (arg.carType == lisp::ctString && IsPlainName(arg.carText.view())) ||
                             arg.carType == lisp::ctInteger || arg.carType == lisp::ctNil ||
                             arg.carType == lisp::ctT;
        if (!literal) throw lisp::LispError("fuzz: file arguments are plain names as literals");
    }
    FileHandlers().at(call.name)(call);
}

lisp::BuiltinTables WithConfinedFiles(lisp::BuiltinTables tables) {
    for (lisp::BuiltinTable& table : tables) {
        for (lisp::BuiltinRow& row : table.rows) {
            const auto file = FileHandlers().find(row.name);
            if (file == FileHandlers().end()) continue;
            file->second = row.handler;
            row.handler = ConfinedFileBuiltin;
        }
    }
    return tables;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostringstream trace;
    SteppedHost desktop(host::Trace(trace, false));
    session::PlayerState player;
    player.ExeDir = "/nonexistent/";
    vesk::VeskDesktop automation(desktop, player);
    lisp::Embedding embedding = automation.Embedding();
    embedding.tables = WithConfinedFiles(std::move(embedding.tables));
    fuzz::EnterEmptyScratchFolder();
    const auto lisp = std::make_unique<lisp::Interpreter>(desktop, std::move(embedding));
    try {
        lisp->EvaluateConsoleText(Lines(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const StepLimitReached&) {
    } catch (const automation::HaltRequest&) {
    } catch (const lisp::LispError&) {
    } catch (const host::DryRunStopped&) {
    }
    desktop.StopCounting();
    return 0;
}
