// The directory and file-name parts of a path, split at the last backslash or slash that
// stands at a character boundary: the second byte of a double-byte character may be 0x5C.
#pragma once

#include <string>

namespace recorder {

// Everything up to and including the last separator; empty when there is none.
std::string DirectoryPart(const std::string& path);
// Everything after the last separator.
std::string FileNamePart(const std::string& path);

}  // namespace recorder
