// Why a dry run cannot start (why it cannot go on, DryRunStopped, is part of the seam).
#pragma once

#include <stdexcept>

#include "Host.h"

namespace host {

// A dry-run option that cannot be used (a malformed --window text, a trace file that cannot be
// opened, a text that cannot be converted); a usage error of the program.
class DryRunOptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
