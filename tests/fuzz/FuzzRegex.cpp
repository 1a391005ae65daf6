// string-match-reg's compiler and search: the input's first line is the pattern, the rest the
// text searched. The fast path (reach lists, remembered states) must find what the plain walk
// finds, on a program's first search and on the searches after it.
#include <cstdlib>
#include <string>

#include "RegexCompiler.h"
#include "RegexMatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string pattern = input.substr(0, newline);
    const std::string text = newline == std::string::npos ? "" : input.substr(newline + 1);
    try {
        const jstr::RegexProgram fast = jstr::CompileRegex(pattern);
        const jstr::RegexProgram plain = jstr::CompileRegex(pattern, jstr::RegexPath::kPlain);
        for (const std::string& subject : {text, pattern, text, text.substr(text.size() / 2)}) {
            if (jstr::FindRegexMatch(fast, subject) != jstr::FindRegexMatch(plain, subject)) {
                std::abort();
            }
        }
    } catch (const jstr::RegexError&) {
    }
    return 0;
}
