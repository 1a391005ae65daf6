// The directory of the running program, ending with the path separator.
#pragma once

#include <string>

namespace host {

std::string ProgramDirectory();

}  // namespace host
