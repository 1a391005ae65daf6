// Why a dry run cannot start or cannot go on.
#pragma once

#include <stdexcept>

namespace host {

// The run cannot go on: a wait that nobody at the dry-run desktop will ever end, or a reply that
// does not fit the prompt it reached. Programs end with exit status 3.
class DryRunStopped : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A dry-run option that cannot be used (a malformed --window text, a trace file that cannot be
// opened, a text that cannot be converted); a usage error of the program.
class DryRunOptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
