// Text helpers of the controls that need no window: memo lines and dialog filter lists.
// Portable, so that they are tested natively.
#pragma once

#include <string>
#include <vector>

namespace gui {

// The lines of a text whose lines end with CR LF; a final CR LF adds no empty line, and a lone
// LF or CR stays inside its line.
std::vector<std::string> SplitLines(const std::string& text);
// The lines joined with CR LF between them (none after the last).
std::string JoinLines(const std::vector<std::string>& lines);
// What to insert at the end of text so that line becomes a line of its own after the others.
std::string LineToAppend(const std::string& text, const std::string& line);
// "description|pattern|..." as the file dialogs read it: each part NUL-ended, then one more NUL.
std::vector<char> FilterList(const std::string& filter);

}  // namespace gui
