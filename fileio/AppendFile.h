// Adding bytes to the end of an existing file, whole or not at all.
#pragma once

#include <string>

namespace fileio {

// Appends bytes to the file at path, which must exist. When a write fails part-way (a full
// disk), the file is cut back to its old length, so that no torn piece stays at its end.
// Returns 0 or the errno of the step that failed.
int AppendToFile(const std::string& path, const std::string& bytes);

}  // namespace fileio
