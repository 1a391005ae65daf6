#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Cp932Table.h"
#include "Encoding.h"

namespace encoding {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int LeadRow(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 0x1F;
}

bool IsTrailByte(unsigned char byte) {
    return byte >= table::kTrailFirst && byte <= table::kTrailLast && byte != 0x7F;
}

// Decodes the character at text[pos], advancing pos past the bytes it used.
char32_t DecodeCp932At(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (!IsCp932LeadByte(lead)) {
        const std::uint16_t code = table::kSingleByte[lead];
        return code == table::kNoChar ? kReplacement : code;
    }
    if (pos >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[pos]))) {
        return kReplacement;  // a lone lead byte: the next byte is read on its own
    }
    const auto trail = static_cast<unsigned char>(text[pos++]);
    const std::uint16_t code = table::kDoubleByte[LeadRow(lead)][trail - table::kTrailFirst];
    return code == 0 ? kReplacement : code;
}

[[noreturn]] void Fail(const char* what, std::size_t offset) {
    char message[96];
    std::snprintf(message, sizeof message, "%s at byte %zu of the UTF-8 text", what, offset);
    throw EncodingError(message);
}

// Decodes one strict UTF-8 sequence (no overlong forms, no surrogates) at text[pos].
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const auto first = static_cast<unsigned char>(text[pos++]);
    if (first < 0x80) return first;
    int extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((first & 0xE0) == 0xC0) {
        extra = 1, code = first & 0x1F, minimum = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2, code = first & 0x0F, minimum = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3, code = first & 0x07, minimum = 0x10000;
    } else {
        Fail("malformed UTF-8", start);
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            Fail("malformed UTF-8", start);
        }
        code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        Fail("malformed UTF-8", start);
    }
    return code;
}

bool EncodeCp932(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return true;
    }
    const auto* begin = table::kEncodePairs;
    const auto* end = begin + table::kEncodePairCount;
    const auto* found = std::lower_bound(
        begin, end, code,
        [](const table::EncodePair& pair, char32_t c) { return pair.unicode < c; });
    if (found == end || found->unicode != code) return false;
    if (found->cp932 > 0xFF) out += static_cast<char>(found->cp932 >> 8);
    out += static_cast<char>(found->cp932 & 0xFF);
    return true;
}

}  // namespace

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string Cp932ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeCp932At(text, pos));
    return out;
}

std::string Utf8ToCp932(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (!EncodeCp932(DecodeUtf8At(text, pos), out)) {
            Fail("a character with no Shift-JIS form", start);
        }
    }
    return out;
}

}  // namespace encoding
