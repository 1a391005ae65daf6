// Checks, under the Japanese ANSI code page (932) of Wine or Windows, that jstring's width
// conversion equals LCMapStringA with LCMAP_HALFWIDTH / LCMAP_FULLWIDTH and that its
// case-insensitive comparison equals CompareStringA with NORM_IGNORECASE, on every single- and
// double-byte character. Every difference is printed with its class. The differences we chose
// on purpose (see the classes below) are reported but accepted; the exit status is the number
// of other differences (capped at 100), 0 when there are none.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HexBytes.h"
#include "SameText.h"
#include "Width.h"

namespace {

class Report {
  public:
    // A difference of an accepted class is listed; any other one counts as a failure.
    void Difference(const char* what, const std::string& text, const std::string& ours,
                    const std::string& platform, const char* acceptedClass) {
        std::printf("%s %s [%s]: ours %s, platform %s\n",
                    acceptedClass != nullptr ? "ACCEPTED" : "DIFFERS", what,
                    e2e::ReportHex(text).c_str(), ours.c_str(), platform.c_str());
        if (acceptedClass != nullptr) {
            std::printf("    (%s)\n", acceptedClass);
            ++accepted_;
        } else {
            ++failures_;
        }
    }
    void Checked() { ++checks_; }
    int Finish() const {
        std::printf("width_compare_check: %d checks, %d accepted differences, %d failures\n",
                    checks_, accepted_, failures_);
        return std::min(failures_, 100);
    }

  private:
    int checks_ = 0;
    int accepted_ = 0;
    int failures_ = 0;
};

bool IsLead(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A code page 932 character the platform can turn into Unicode.
bool IsDefined(const std::string& text) {
    return MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), nullptr, 0) > 0;
}

std::vector<std::string> AllCharacters() {
    std::vector<std::string> characters;
    for (int byte = 1; byte < 256; ++byte) {
        if (!IsLead(byte)) characters.emplace_back(1, static_cast<char>(byte));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead)) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F)
                characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return characters;
}

// WidthConvert as the system does it through the platform: size, zero-filled buffer, text up
// to the first NUL.
std::string PlatformWidth(const std::string& text, DWORD flag) {
    const int size = LCMapStringA(LOCALE_SYSTEM_DEFAULT, flag, text.data(),
                                  static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
    if (LCMapStringA(LOCALE_SYSTEM_DEFAULT, flag, text.data(), static_cast<int>(text.size()),
                     buffer.data(), size) == 0) {
        return std::string();
    }
    return std::string(buffer.data());
}

// Why a width difference is one we chose, or nullptr.
const char* AcceptedWidthClass(const std::string& text, const std::string& platform) {
    if (!IsDefined(text)) {
        return "no character of the code page: the platform turns it into the default "
               "character (nakaguro); we leave the bytes as they are";
    }
    if (platform.find('?') != std::string::npos && text.find('?') == std::string::npos) {
        return "the platform has no code page 932 form for its result and writes '?' (lost "
               "text); we keep the character (a mark of its own: the full-width voiced marks)";
    }
    return nullptr;
}

struct Direction {
    DWORD flag;
    jstr::Width to;
    const char* name;
};

constexpr Direction kDirections[] = {{LCMAP_HALFWIDTH, jstr::Width::kHalf, "HALFWIDTH"},
                                     {LCMAP_FULLWIDTH, jstr::Width::kFull, "FULLWIDTH"}};

void CheckWidth(Report& report, const std::string& text) {
    for (const Direction& direction : kDirections) {
        report.Checked();
        const std::string ours = jstr::WidthConvert(text, direction.to);
        const std::string platform = PlatformWidth(text, direction.flag);
        if (ours != platform) {
            report.Difference(direction.name, text, "[" + e2e::ReportHex(ours) + "]",
                              "[" + e2e::ReportHex(platform) + "]",
                              AcceptedWidthClass(text, platform));
        }
    }
}

// Half-width katakana and the prolonged sound mark, each followed by a voiced or semi-voiced
// mark: the pairs that FULLWIDTH may combine into one character.
std::vector<std::string> MarkedKana() {
    std::vector<std::string> texts;
    for (int kana = 0xA6; kana <= 0xDD; ++kana) {
        for (int mark : {0xDE, 0xDF})
            texts.push_back({static_cast<char>(kana), static_cast<char>(mark)});
    }
    return texts;
}

int PlatformCompare(const std::string& a, const std::string& b) {
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                          static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
}

bool PlatformSame(const std::string& a, const std::string& b) {
    return PlatformCompare(a, b) == CSTR_EQUAL;
}

// Equalities of the platform we do not make: the half-width voiced marks against the full-width
// ones (width counts everywhere else), and the prolonged sound mark, the dash and the iteration
// marks, which the platform's table weighs alike.
const char* AcceptedCompareClass(const std::string& a, const std::string& b) {
    static const std::vector<std::string> kMarks = {"\xDE", "\x81\x4A", "\xDF", "\x81\x4B"};
    static const std::vector<std::string> kLengthAndIteration = {
        "\xB0", "\x81\x52", "\x81\x53", "\x81\x54", "\x81\x55", "\x81\x58", "\x81\x5B", "\x81\x5C"};
    const auto in = [](const std::vector<std::string>& set, const std::string& text) {
        return std::find(set.begin(), set.end(), text) != set.end();
    };
    if (in(kMarks, a) && in(kMarks, b)) {
        return "half- and full-width voiced marks: width counts, as for every other character";
    }
    if (in(kLengthAndIteration, a) && in(kLengthAndIteration, b)) {
        return "prolonged sound mark, dash and iteration marks are different characters";
    }
    return nullptr;
}

void CheckPair(Report& report, const std::string& a, const std::string& b) {
    report.Checked();
    const bool ours = jstr::JSameTextIgnoreCase(a, b);
    const bool platform = PlatformSame(a, b);
    if (ours != platform) {
        report.Difference("compare", a + "|" + b, ours ? "equal" : "different",
                          platform ? "equal" : "different",
                          ours ? nullptr : AcceptedCompareClass(a, b));
    }
}

void CheckComparison(Report& report, const std::vector<std::string>& characters) {
    std::vector<std::string> defined;
    for (const std::string& c : characters) {
        if (!IsDefined(c)) continue;
        defined.push_back(c);
        CheckPair(report, c, "");  // no character is ignored
    }
    // Every equality we make must be the platform's.
    for (std::size_t i = 0; i < defined.size(); ++i) {
        for (std::size_t j = i + 1; j < defined.size(); ++j) {
            if (jstr::JSameTextIgnoreCase(defined[i], defined[j]))
                CheckPair(report, defined[i], defined[j]);
        }
    }
    // The platform's equal characters sort next to each other.
    std::vector<std::string> sorted = defined;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return PlatformCompare(a, b) == CSTR_LESS_THAN;
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (PlatformSame(sorted[i - 1], sorted[i])) CheckPair(report, sorted[i - 1], sorted[i]);
    }
    const char* texts[][2] = {{"abc", "ABC"},
                              {"\x82\x81\x82\x82", "\x82\x60\x82\x61"},
                              {"\x82\x60", "A"},
                              {"\x82\xA0", "\x83\x41"},
                              {"\xB6\xDE", "\x83\x4B"},
                              {"a b", "A B"},
                              {"ab", "a b"}};
    for (const auto& pair : texts) CheckPair(report, pair[0], pair[1]);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (GetACP() != 932) {
        std::printf("width_compare_check: the ANSI code page is %u, not 932\n", GetACP());
        return 100;
    }
    Report report;
    const std::vector<std::string> characters = AllCharacters();
    for (const std::string& c : characters) CheckWidth(report, c);
    for (const std::string& text : MarkedKana()) CheckWidth(report, text);
    CheckComparison(report, characters);
    return report.Finish();
}
