// The lines a dry-run desktop traced into a stream since the last call; the stream is emptied.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> TakeTraceLines(std::ostringstream& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    trace.str("");
    return lines;
}

}  // namespace test_support
