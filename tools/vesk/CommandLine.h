// vesk's options as the system hands over its command line.
#pragma once

#include "VeskOptions.h"

namespace vesk {

// The options of this run (see ParseOptions; throws UsageError). argv is used where it carries
// the bytes as typed; on Windows the wide command line is read instead.
VeskOptions OptionsFromCommandLine(int argc, char** argv);

}  // namespace vesk
