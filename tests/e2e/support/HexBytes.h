// Bytes written as hexadecimal pairs, for the logs and reports of the e2e check programs.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace e2e {

// "82A0" with no separator, "82 A0" with " ".
inline std::string HexBytes(std::string_view bytes, std::string_view separator = {}) {
    std::string out;
    char pair[3];
    for (const char ch : bytes) {
        if (!out.empty()) out += separator;
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(ch));
        out += pair;
    }
    return out;
}

// What a report shows: pairs apart, and "(empty)" rather than nothing.
inline std::string ReportHex(std::string_view bytes) {
    return bytes.empty() ? "(empty)" : HexBytes(bytes, " ");
}

}  // namespace e2e
