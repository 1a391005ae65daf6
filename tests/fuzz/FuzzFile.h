// A file of the fuzz target's own that holds the input of each run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The file's path (created once, removed at exit) after writing data to it.
const std::string& WriteInputFile(const std::uint8_t* data, std::size_t size);

// A second path beside it, for what a run writes.
const std::string& OutputFilePath();

}  // namespace fuzz
