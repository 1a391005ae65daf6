// vesk: the Vesk Lisp interpreter on the console (see --help).
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdio>
#include <iostream>

#include "CommandLine.h"
#include "LargePages.h"
#include "ProgramDirectory.h"
#include "VeskOptions.h"
#include "VeskRun.h"

int main(int argc, char** argv) {
    // A script's whole run can be a few milliseconds, and most of that touching fresh pages.
    vesk::BackHeapWithLargePages();
#ifdef _WIN32
    // The same bytes on every system: a line ends with LF alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    vesk::VeskOptions options;
    try {
        options = vesk::OptionsFromCommandLine(argc, argv);
    } catch (const vesk::UsageError& error) {
        std::cerr << "vesk: " << error.what() << "\nTry 'vesk --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << vesk::HelpText() << std::flush;
        if (std::cout) return 0;
        std::cerr << "vesk: the standard output cannot be written\n";
        return 4;
    }
    return vesk::RunVesk(options, host::ProgramDirectory(), std::cout, std::cerr);
}
