// Dates and times as the platform's date-time routines see them on a Japanese-locale system:
// the formatting of `format-date` (pattern letters, quoted literal text, the locale's formats)
// and the reading of a date-time text (short date yyyy/mm/dd, optional h:nn:ss).
#pragma once

#include <optional>
#include <string>

namespace lisp::datetime {

struct DateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The local date and time now.
DateTime LocalNow();

// The moment formatted by pattern; an empty pattern formats as "c".
std::string FormatDateTime(const std::string& pattern, const DateTime& moment);

// Reads "y/m/d", "m/d" (the current year), either followed by "h:n[:s[.z]]", or the time alone
// (on the platform's day zero, 1899/12/30); blanks around the parts are allowed. Years written
// with one or two digits fall in the current century. nullopt when the text is not a date-time.
std::optional<DateTime> ParseDateTime(const std::string& text, int currentYear);

}  // namespace lisp::datetime
