// The reader and evaluator on the dry-run desktop: any script text, line by line as vesk -e
// gives it. Built-ins that touch files are left out (a fuzzed script could remove any file), and
// a step bound ends endless loops.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DryRunErrors.h"
#include "DryRunHost.h"
#include "Interpreter.h"
#include "LispError.h"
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

lisp::BuiltinTables WithoutFileChanges(lisp::BuiltinTables tables) {
    static const std::set<std::string_view> kLeftOut = {
        "copy-file",     "move-file",     "delete-file",  "create-directory",
        "delete-directory", "write-inifile", "read-inifile", "strings-save",
        "strings-load",  "load",          "load-string"};
    for (lisp::BuiltinTable& table : tables) {
        auto& rows = table.rows;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const lisp::BuiltinRow& row) { return kLeftOut.count(row.name) > 0; }),
                   rows.end());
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
    embedding.tables = WithoutFileChanges(std::move(embedding.tables));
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
