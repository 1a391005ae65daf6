// tdriver: drives Windows programs from outside for the end-to-end tests (see usage text).
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

constexpr char kUsageNotes[] =
    "Answers go to stdout; exit status 0 on success, 1 on failure or time-out.\n"
    "TITLE    exact title of a visible top-level window, or \"\" with --class CLS for any\n"
    "         title, or hwnd:0x... as printed by find. Every command that takes a TITLE\n"
    "         accepts --class CLS, --any (hidden windows too) and --timeout MS (default\n"
    "         5000), and waits that long for the window to appear.\n"
    "CONTROL  #ID (control id), CLASS:N (N-th control of that class in z-order, from 1),\n"
    "         or the control's text (a mnemonic '&' may be left out).\n"
    "VK       a key name (RETURN, ESC, ALT, CTRL, SHIFT, F1..F24, LEFT, NUMPAD0, ...), a\n"
    "         letter or digit, or a code of two or more digits or 0x.. (13, 0x0D); A+B+C\n"
    "         holds keys together (ALT+T). --hold MS: key-down time (keys 60, type 10).\n"
    "Texts    are code page 932 bytes; write a byte as \\xNN and a backslash as \\\\.\n"
    "         e2e-lib.sh converts the tests' UTF-8 texts this way. \"--\" ends the options.\n"
    "children prints one line per control: CLASS:N #ID L T R B visible|hidden TEXT.\n"
    "--then   runs the next command in the same process; the first failure stops.\n";

constexpr char kThen[] = "--then";

void PrintUsage(FILE* out) {
    std::fputs("usage: tdriver COMMAND ARGS... [--then COMMAND ARGS...]...\n", out);
    for (const tdriver::Command& command : tdriver::Commands()) {
        std::fprintf(out, "  %-14s %s\n", command.name, command.usage);
    }
    std::fputs(kUsageNotes, out);
}

const tdriver::Command* FindCommand(const std::string& name) {
    for (const tdriver::Command& command : tdriver::Commands()) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

// "cmd ARGS --then cmd ARGS ..." -> one word list per command.
std::vector<std::vector<std::string>> SplitCommands(int argc, char** argv) {
    std::vector<std::vector<std::string>> steps(1);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kThen) == 0) {
            steps.emplace_back();
        } else {
            steps.back().push_back(argv[i]);
        }
    }
    return steps;
}

// Runs one command; false (with the reason on stderr) when it fails.
bool RunStep(const std::vector<std::string>& words) {
    const tdriver::Command* command = words.empty() ? nullptr : FindCommand(words[0]);
    if (!command) {
        std::fprintf(stderr, "tdriver: unknown command \"%s\"\n",
                     words.empty() ? "" : words[0].c_str());
        PrintUsage(stderr);
        return false;
    }
    try {
        const std::vector<std::string> rest(words.begin() + 1, words.end());
        command->run(tdriver::Args(rest, command->flags, command->valueOptions));
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tdriver %s: %s\n", command->name, error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Text mode would turn the answers' "\n" into "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 1 : 0;
    }
    // Several commands in one run save a Wine process start each; the first failure stops.
    for (const std::vector<std::string>& step : SplitCommands(argc, argv)) {
        if (!RunStep(step)) return 1;
    }
    return 0;
}
