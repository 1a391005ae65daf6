#include "VeskOptions.h"

#include <functional>
#include <map>

namespace vesk {

namespace {

using ValueSetter = std::function<void(VeskOptions&, const std::string&)>;
using FlagSetter = std::function<void(VeskOptions&)>;

const std::map<std::string, FlagSetter>& Flags() {
    static const std::map<std::string, FlagSetter> flags = {
        {"--help", [](VeskOptions& o) { o.help = true; }},
        {"-h", [](VeskOptions& o) { o.help = true; }},
        {"--print", [](VeskOptions& o) { o.print = true; }},
        {"--utf8", [](VeskOptions& o) { o.utf8 = true; }},
        {"--dry-run", [](VeskOptions& o) { o.dryRun = true; }},
    };
    return flags;
}

const std::map<std::string, ValueSetter>& ValueOptions() {
    static const std::map<std::string, ValueSetter> options = {
        {"-e",
         [](VeskOptions& o, const std::string& v) {
             o.hasEvalText = true;
             o.evalText = v;
         }},
        {"--ini", [](VeskOptions& o, const std::string& v) { o.iniPath = v; }},
        {"--trace", [](VeskOptions& o, const std::string& v) { o.traceFile = v; }},
        {"--reply", [](VeskOptions& o, const std::string& v) { o.replies.push_back(v); }},
        {"--window", [](VeskOptions& o, const std::string& v) { o.windows.push_back(v); }},
    };
    return options;
}

}  // namespace

VeskOptions ParseOptions(const std::vector<std::string>& args) {
    VeskOptions options;
    bool hasFile = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (const auto flag = Flags().find(arg); flag != Flags().end()) {
                flag->second(options);
                continue;
            }
            const auto option = ValueOptions().find(arg);
            if (option == ValueOptions().end()) throw UsageError("unknown option " + arg);
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            option->second(options, args[++i]);
            continue;
        }
        if (hasFile) throw UsageError("only one FILE can be run: " + arg);
        options.file = arg;
        hasFile = true;
    }
    if (options.help) return options;
    if (options.hasEvalText && hasFile) throw UsageError("give either -e TEXT or FILE, not both");
    if (!options.hasEvalText && !hasFile) throw UsageError("nothing to run: give -e TEXT or FILE");
    return options;
}

std::string HelpText() {
    return R"(Usage: vesk [options] -e TEXT
       vesk [options] FILE

Runs Vesk Lisp, the interpreter of the Tolvex player, on the console.

  -e TEXT        Evaluate TEXT as the player's Lisp console does: a fresh interpreter,
                 each line of TEXT (lines end at CR LF or LF), and the printed value of
                 the last form on stdout, exactly as the printer writes it (trailing
                 blanks kept), followed by LF.
  FILE           Run FILE as the player runs its start-up script (the name is used
                 exactly as given; its lines may end with CR LF or LF). Prints nothing
                 unless --print is given.
  --print        With FILE: print the printed value of the last top-level form, and LF.
  --utf8         TEXT of -e is UTF-8 and is converted to Shift-JIS; everything written
                 to stdout and stderr is converted from Shift-JIS to UTF-8. Files are
                 always read as Shift-JIS. Without --utf8 bytes pass through unchanged.
  --ini PATH     The settings file giving the initial values of the global variables
                 (section "Option" of Tolvex.INI). Default: Tolvex.INI beside the
                 program; a missing file gives the defaults.
  --dry-run      Use the dry-run desktop even where a real one exists (always the case
                 outside Windows): nothing is performed, every action is traced.
  --trace FILE   Write the dry-run trace to FILE instead of stderr.
  --reply TEXT   The next answer of a prompt (message box, input box, menu) in the
                 dry run; repeatable, used in order.
  --window "TITLE[@LEFT,TOP,WIDTH,HEIGHT]"
                 A window of the dry-run desktop; repeatable, the first is in front.
  --help         Show this text.

The desktop built-ins work as in the player, with two differences: vesk has no
main window, so set-position and minimize end the evaluation with an error
naming the function, and activate-window brings its window forward without
first clicking the player's own window. open-menu shows no menu: it traces its
wait and keystroke and takes the chosen 0-based index from the next --reply (a
dry run without one stops). open-form shows no form: it traces its click and
evaluates its condition pass after pass; after 10000 passes without t the run
stops. Its grid, and that of the cell functions, is kept in memory; history
files are read and written as in the player. file-opendialog takes the path
from the next --reply; an empty or missing reply cancels. (halt) ends vesk with
status 0. However
vesk ends, it releases input blocking and sends key-up events for the left and
right mouse buttons, Ctrl, Shift and Alt, as the player does when it shuts down;
a dry run releases (and traces) only what the script left blocked or pressed.
Ctrl+C or Ctrl+Break (SIGINT or SIGTERM outside Windows) ends vesk at once, after
that same release.

Exit status: 0 success; 1 an error ended the evaluation (its report is on stderr);
2 a usage error or a missing FILE; 3 a dry run that could not go on, or a
wait of open-menu or open-form that nobody can end; outside Windows,
128 + the signal's number when interrupted.
)";
}

}  // namespace vesk
