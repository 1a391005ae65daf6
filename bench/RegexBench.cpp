// Times string-match-reg's search: failing patterns over long texts (by default 100 KB and
// 1 MB, where the second should take ten times the first; other sizes in KB as arguments, 0
// for none), and common short patterns over short texts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RegexMatch.h"

namespace {

double MillisecondsPerSearch(const std::string& pattern, const std::string& text, int runs) {
    const auto start = std::chrono::steady_clock::now();
    static volatile std::size_t sink;  // keeps the searches from being optimised away
    for (int run = 0; run < runs; ++run) sink = jstr::FindRegexMatch(pattern, text).value_or(0);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / runs;
}

std::string Repeated(const std::string& unit, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += unit;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizesKb;
    for (int arg = 1; arg < argc; ++arg) sizesKb.push_back(std::atoi(argv[arg]));
    if (sizesKb.empty()) sizesKb = {100, 1000};
    std::printf("%-28s %-12s %12s\n", "pattern", "text", "ms/search");
    for (const char* pattern : {"(a|b)*c", "[0-9]+x"}) {
        for (const int kb : sizesKb) {
            if (kb <= 0) continue;
            const std::string text = Repeated("ab", static_cast<std::size_t>(kb) * 1000);
            std::printf("%-28s %-4d KB      %12.2f\n", pattern, kb,
                        MillisecondsPerSearch(pattern, text, 3));
            std::fflush(stdout);
        }
    }
    const std::string line =
        "2024/05/17 12:34:56 INFO ウィンドウ「メモ帳」を開きました file=C:\\tmp\\a.txt";
    const struct {
        const char* pattern;
        const char* text;
    } shortCases[] = {
        {"メモ帳", line.c_str()},
        {"^2024", line.c_str()},
        {"[0-9]+:[0-9]+", line.c_str()},
        {"\\.txt$", line.c_str()},
        {"INFO|WARN|ERROR", line.c_str()},
        {"file=.*txt", line.c_str()},
        {"notepad", line.c_str()},
        {"^[A-Z]:\\\\", "C:\\Windows\\notepad.exe"},
        {"(ok|yes)", "ok"},
        {"a", "a"},
    };
    for (const auto& test : shortCases) {
        std::printf("%-28s %-12s %12.5f\n", test.pattern, "short",
                    MillisecondsPerSearch(test.pattern, test.text, 20000));
    }
}
