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
    "--then   runs the next command in the same process; the first failure stops.\n"
    "--serve  (alone) runs the calls of stdin, one a line, words tab-separated; each reply\n"
    "         is the answers, 0x1E, the exit status, a tab, the error and a line end.\n";

constexpr char kThen[] = "--then";
constexpr char kServe[] = "--serve";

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
std::vector<std::vector<std::string>> SplitCommands(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> steps(1);
    for (const std::string& word : words) {
        if (word == kThen) {
            steps.emplace_back();
        } else {
            steps.back().push_back(word);
        }
    }
    return steps;
}

// Runs one command; gives the reason it failed, or "" when it succeeded.
std::string RunStep(const std::vector<std::string>& words) {
    const tdriver::Command* command = words.empty() ? nullptr : FindCommand(words[0]);
    if (!command) {
        return "tdriver: unknown command \"" + (words.empty() ? std::string() : words[0]) +
               "\" (tdriver --help lists them)";
    }
    try {
        const std::vector<std::string> rest(words.begin() + 1, words.end());
        command->run(tdriver::Args(rest, command->flags, command->valueOptions));
        return {};
    } catch (const std::exception& error) {
        return std::string("tdriver ") + command->name + ": " + error.what();
    }
}

// The commands of one call in turn; the first failure stops them and is the call's error.
std::string RunCall(const std::vector<std::string>& words) {
    for (const std::vector<std::string>& step : SplitCommands(words)) {
        std::string error = RunStep(step);
        if (!error.empty()) return error;
    }
    return {};
}

// A request's words: one call's arguments, tab-separated on one line (each word is printable
// ASCII: the callers escape everything else as \xNN).
std::vector<std::string> RequestWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        words.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return words;
        start = tab + 1;
    }
}

bool ReadRequest(std::string& line) {
    line.clear();
    for (int ch; (ch = std::getchar()) != EOF;) {
        if (ch == '\n') return true;
        line += static_cast<char>(ch);
    }
    return !line.empty();
}

// --serve: one request per line from stdin until it ends. A reply is the call's answers, the
// byte 0x1E (which no answer holds), its exit status, a tab, its error (line breaks as 0x1F)
// and a line end. One process for a whole test saves a Wine process start per call.
int Serve() {
    _setmode(_fileno(stdin), _O_BINARY);
    std::string line;
    while (ReadRequest(line)) {
        std::string error = RunCall(RequestWords(line));
        for (char& ch : error) {
            if (ch == '\n') ch = '\x1F';
        }
        std::printf("\x1E%d\t%s\n", error.empty() ? 0 : 1, error.c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Text mode would turn the answers' "\n" into "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 1 : 0;
    }
    if (argc == 2 && std::strcmp(argv[1], kServe) == 0) return Serve();
    // Several commands in one run save a Wine process start each; the first failure stops.
    const std::string error = RunCall(std::vector<std::string>(argv + 1, argv + argc));
    if (error.empty()) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}
