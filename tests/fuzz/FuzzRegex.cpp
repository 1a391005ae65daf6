// string-match-reg's compiler and search: the input's first line is the pattern, the rest the
// text searched.
#include <string>

#include "RegexCompiler.h"
#include "RegexMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string pattern = input.substr(0, newline);
    const std::string text = newline == std::string::npos ? "" : input.substr(newline + 1);
    try {
        const jstr::RegexProgram program = jstr::CompileRegex(pattern);
        jstr::FindRegexMatch(program, text);
        jstr::FindRegexMatch(program, pattern);
    } catch (const jstr::RegexError&) {
    }
    return 0;
}
