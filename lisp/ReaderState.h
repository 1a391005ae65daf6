// ReaderState: what the reader keeps between its steps: the source lines, their tokens with
// where each was written, and the location texts cells point to. Internal to the interpreter.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "Cell.h"
#include "Text.h"

namespace lisp {

struct ReaderState {
    std::vector<std::string> sourceLines;
    std::vector<Text> tokens;
    std::array<Text, 128> singleByteTokens;  // TokenText's one-byte tokens
    std::vector<LocationId> tokenLocations;
    std::vector<std::string> locationTexts;  // index 0: the empty location
    std::unordered_map<std::string, LocationId> locationIds;
};

}  // namespace lisp
