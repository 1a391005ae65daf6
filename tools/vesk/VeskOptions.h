// vesk's command line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vesk {

struct VeskOptions {
    bool help = false;
    bool hasEvalText = false;
    std::string evalText;  // -e TEXT
    std::string file;      // FILE
    bool print = false;    // --print
    bool utf8 = false;     // --utf8
    std::string iniPath;   // --ini PATH; empty: Tolvex.INI beside the program
    // The desktop options (the dry run and its answers).
    bool dryRun = false;               // --dry-run
    std::string traceFile;             // --trace FILE
    std::vector<std::string> replies;  // --reply TEXT, repeatable
    std::vector<std::string> windows;  // --window "TITLE[@L,T,W,H]", repeatable
};

// A command line vesk cannot run; the text says why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws UsageError.
VeskOptions ParseOptions(const std::vector<std::string>& args);

// The --help text.
std::string HelpText();

}  // namespace vesk
