// Whether the trace goes to a person's terminal, where every line is written out at once.
#pragma once

#include <string>

namespace host {

// The standard error stream is a terminal (a console window on Windows).
bool StandardErrorIsTerminal();

// The file of that name is a terminal; false when it cannot be opened without waiting.
bool PathIsTerminal(const std::string& path);

}  // namespace host
