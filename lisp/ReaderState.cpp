#include "ReaderState.h"

#include "NameTable.h"
#include "ReaderText.h"

namespace lisp {

LocationId ReaderState::PlaceLocation(const std::string& place, int line) {
    std::string text = place + " " + std::to_string(line);
    const auto found = locationIds.find(text);
    if (found != locationIds.end()) return found->second;
    const auto id = static_cast<LocationId>(locationTexts.size());
    locationTexts.push_back(text);
    locationIds.emplace(std::move(text), id);
    return id;
}

// Strings and numbers get texts of their own: the name table keeps only names and punctuation,
// so it does not grow with the data a long-running script reads.
Text ReaderState::TokenText(std::string_view token, NameTable& names) {
    const auto first = static_cast<unsigned char>(token[0]);
    if (token.size() == 1 && first < singleByteTokens.size()) {
        // Parentheses, quote marks, one-letter names and digits: looked up once.
        Text& known = singleByteTokens[first];
        if (known.empty()) known = names.SharedText(names.IndexOf(token));
        return known;
    }
    if (first == '"' || IsNumberToken(token) || token.substr(0, 2) == "#x") return Text(token);
    return names.SharedText(names.IndexOf(token));
}

}  // namespace lisp
