// format's directives and format-date's patterns on any text; the input's first line is the
// format, its next lines the values (a line that reads as a number is an integer).
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "DateTime.h"
#include "FormatText.h"
#include "LispError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string format;
    std::getline(lines, format);
    std::vector<lisp::FormatValue> values;
    for (std::string line; std::getline(lines, line) && values.size() < 8;) {
        lisp::FormatValue value;
        char* end = nullptr;
        const long number = std::strtol(line.c_str(), &end, 10);
        value.isText = line.empty() || *end != '\0';
        value.integer = static_cast<std::int32_t>(number);
        value.text = line;
        values.push_back(value);
    }
    try {
        lisp::FormatValues(format, values);
    } catch (const lisp::LispError&) {
    }
    using lisp::datetime::DateTime;
    lisp::datetime::FormatDateTime(format, DateTime{2024, 2, 29, 23, 59, 58, 999});
    lisp::datetime::FormatDateTime(format, DateTime{});
    lisp::datetime::ParseDateTime(format, 2024);
    return 0;
}
