// ReaderState: what the reader keeps between its steps: the source lines, their tokens with
// where each was written, and the location texts cells point to. Internal to the interpreter.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Cell.h"
#include "Text.h"

namespace lisp {

class NameTable;

struct ReaderState {
    // The location of a line of a place ("file 12"), made once.
    LocationId PlaceLocation(const std::string& place, int line);
    // The text a token is kept as (names from the name table).
    Text TokenText(std::string_view token, NameTable& names);

    std::vector<std::string> sourceLines;
    std::vector<Text> tokens;
    std::array<Text, 128> singleByteTokens;  // TokenText's one-byte tokens
    std::vector<LocationId> tokenLocations;
    std::vector<std::string> locationTexts;  // index 0: the empty location
    std::unordered_map<std::string, LocationId> locationIds;
};

}  // namespace lisp
