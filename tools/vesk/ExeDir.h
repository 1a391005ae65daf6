// The directory of the running program, ending with the path separator.
#pragma once

#include <string>

namespace vesk {

std::string ProgramDirectory();

}  // namespace vesk
