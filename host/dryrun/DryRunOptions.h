// What a program hands over to set up the dry-run desktop (vesk: --trace, --utf8, --reply,
// --window), and the factory that builds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Host.h"

namespace host {

class DryRunHost;

struct DryRunOptions {
    std::string traceFile;             // empty: the trace goes to stderr
    bool utf8 = false;                 // trace in UTF-8; replies and windows given in UTF-8
    std::vector<std::string> replies;  // answers to prompts, in order
    std::vector<std::string>
        windows;  // "TITLE" or "TITLE@LEFT,TOP,WIDTH,HEIGHT", first = foreground
};

// One window of the dry-run desktop.
struct WindowDecl {
    std::string title;
    Rect rect;  // all zero when no geometry was given
};

// Reads "TITLE" or "TITLE@LEFT,TOP,WIDTH,HEIGHT". The title may hold "@" itself: only a last "@"
// followed by nothing but digits, signs, commas and blanks starts a geometry, which must then be
// four integers with a width and height of at least 0. Throws DryRunOptionError.
WindowDecl ParseWindowDecl(const std::string& text);

// Builds the dry-run host: opens the trace, converts replies and titles from UTF-8 when asked,
// reads the window declarations. Throws DryRunOptionError.
std::unique_ptr<DryRunHost> MakeDryRunHost(const DryRunOptions& options);

}  // namespace host
