// format-date's pattern language: the platform's date-time formatting with the settings of a
// Japanese-locale system. Letters are case-insensitive; a run of the same character is one
// field (so "Yyyy" is two).
#include <array>
#include <cctype>

#include "DateTime.h"
#include "JString.h"

namespace lisp::datetime {

namespace {

// The locale's formats, written in this same pattern language.
constexpr const char* kShortDateFormat = "yyyy/mm/dd";
constexpr const char* kLongDateFormat = "yyyy'年'm'月'd'日'";
constexpr const char* kShortTimeFormat = "h:nn";
constexpr const char* kLongTimeFormat = "h:nn:ss";
constexpr const char* kTimeAm = "午前";
constexpr const char* kTimePm = "午後";
constexpr std::array<const char*, 12> kShortMonthNames = {"1", "2", "3", "4",  "5",  "6",
                                                          "7", "8", "9", "10", "11", "12"};
constexpr std::array<const char*, 12> kLongMonthNames = {
    "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
constexpr std::array<const char*, 7> kShortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
constexpr std::array<const char*, 7> kLongDayNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                      "木曜日", "金曜日", "土曜日"};

// The Japanese eras with the day each began.
struct Era {
    const char* name;
    int year;
    int month;
    int day;
};
constexpr std::array<Era, 5> kEras = {{{"明治", 1868, 1, 1},
                                       {"大正", 1912, 7, 30},
                                       {"昭和", 1926, 12, 25},
                                       {"平成", 1989, 1, 8},
                                       {"令和", 2019, 5, 1}}};

// Nested locale formats (c, ddddd, t...) are expanded this deep, no deeper.
constexpr int kMaxNesting = 2;

int DayOfWeek(const DateTime& m) {  // 0 = Sunday
    int y = m.year;
    const int mo = m.month;
    if (mo < 3) --y;
    static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int weekday = (y + y / 4 - y / 100 + y / 400 + offsets[(mo - 1) % 12] + m.day) % 7;
    return weekday < 0 ? weekday + 7 : weekday;
}

const Era* EraOf(const DateTime& m) {
    const Era* found = nullptr;
    for (const Era& era : kEras) {
        const bool started = m.year != era.year
                                 ? m.year > era.year
                                 : (m.month != era.month ? m.month > era.month : m.day >= era.day);
        if (started) found = &era;
    }
    return found;
}

std::string Number(int value, int digits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

class Formatter {
  public:
    explicit Formatter(const DateTime& moment) : m_(moment) {}

    void Append(const std::string& pattern, int level) {
        const bool twelveHour = HasAmPm(pattern);
        const char* p = pattern.c_str();
        char lastToken = ' ';
        while (*p != '\0') {
            if (jstr::JIsLeadChar(p)) {
                jstr::JCopyChar(out_, p, true);
                continue;
            }
            const char starter = *p++;
            char token = jstr::JUpperByte(starter);
            if (token >= 'A' && token <= 'Z') {
                if (token == 'M' && lastToken == 'H') token = 'N';
                lastToken = token;
            }
            AppendField(token, starter, p, level, twelveHour);
        }
    }

    std::string Result() const { return out_; }

  private:
    // The length of the run of the character just read (the same byte), stepping over it.
    static int Count(const char*& p, char starter) {
        int count = 1;
        while (*p == starter) {
            ++p;
            ++count;
        }
        return count;
    }

    static bool StartsWithNoCase(const char* p, const char* word) {
        for (; *word != '\0'; ++p, ++word) {
            if (jstr::JUpperByte(*p) != jstr::JUpperByte(*word)) return false;
        }
        return true;
    }

    // An am/pm marker anywhere outside quotes switches h to the 12-hour clock.
    static bool HasAmPm(const std::string& pattern) {
        const char* p = pattern.c_str();
        char quote = 0;
        while (*p != '\0') {
            if (jstr::JIsLeadChar(p)) {
                p += 2;
                continue;
            }
            if (quote != 0) {
                if (*p == quote) quote = 0;
            } else if (*p == '"' || *p == '\'') {
                quote = *p;
            } else if (StartsWithNoCase(p, "am/pm") || StartsWithNoCase(p, "a/p") ||
                       StartsWithNoCase(p, "ampm")) {
                return true;
            }
            ++p;
        }
        return false;
    }

    void Nested(const char* format, int level) {
        if (level < kMaxNesting) Append(format, level + 1);
    }

    void AppendField(char token, char starter, const char*& p, int level, bool twelveHour) {
        switch (token) {
            case 'Y':
                out_ += Count(p, starter) <= 2 ? Number(m_.year % 100, 2) : Number(m_.year, 4);
                break;
            case 'G':
                EraName(Count(p, starter));
                break;
            case 'E':
                EraYear(Count(p, starter));
                break;
            case 'M':
                Month(Count(p, starter));
                break;
            case 'D':
                Day(Count(p, starter), level);
                break;
            case 'H':
                out_ += Number(twelveHour ? (m_.hour + 11) % 12 + 1 : m_.hour,
                               Count(p, starter) == 1 ? 1 : 2);
                break;
            case 'N':
                out_ += Number(m_.minute, Count(p, starter) == 1 ? 1 : 2);
                break;
            case 'S':
                out_ += Number(m_.second, Count(p, starter) == 1 ? 1 : 2);
                break;
            case 'Z':
                out_ += Number(m_.millisecond, Count(p, starter) < 3 ? 1 : 3);
                break;
            case 'T':
                Nested(Count(p, starter) == 1 ? kShortTimeFormat : kLongTimeFormat, level);
                break;
            case 'C':
                Count(p, starter);
                Nested(kShortDateFormat, level);
                // The time is left out at midnight exactly.
                if (m_.hour != 0 || m_.minute != 0 || m_.second != 0) {
                    out_ += ' ';
                    Nested(kLongTimeFormat, level);
                }
                break;
            case 'A':
                AmPm(starter, p);
                break;
            case '"':
            case '\'':
                Quoted(starter, p);
                break;
            default:  // '/' and ':' are the locale's own separators, the same characters here
                out_ += starter;
                break;
        }
    }

    void EraName(int count) {
        const Era* era = EraOf(m_);
        if (era == nullptr) return;
        const char* name = era->name;
        if (count == 1) {
            jstr::JCopyChar(out_, name, true);
        } else {
            out_ += name;
        }
    }

    void EraYear(int count) {
        const Era* era = EraOf(m_);
        const int year = era != nullptr ? m_.year - era->year + 1 : m_.year;
        out_ += Number(year, count == 1 ? 1 : 2);
    }

    void Month(int count) {
        if (count <= 2) {
            out_ += Number(m_.month, count);
        } else {
            out_ += (count == 3 ? kShortMonthNames : kLongMonthNames)[m_.month - 1];
        }
    }

    void Day(int count, int level) {
        if (count <= 2) {
            out_ += Number(m_.day, count);
        } else if (count <= 4) {
            out_ += (count == 3 ? kShortDayNames : kLongDayNames)[DayOfWeek(m_)];
        } else {
            Nested(count == 5 ? kShortDateFormat : kLongDateFormat, level);
        }
    }

    // "am/pm" and "a/p" give their own letters as written; "ampm" the locale's texts; any
    // other 'a' stands for itself.
    void AmPm(char starter, const char*& p) {
        const char* at = p - 1;
        const bool pm = m_.hour >= 12;
        if (StartsWithNoCase(at, "am/pm")) {
            out_.append(at + (pm ? 3 : 0), 2);
            p = at + 5;
        } else if (StartsWithNoCase(at, "a/p")) {
            out_ += at[pm ? 2 : 0];
            p = at + 3;
        } else if (StartsWithNoCase(at, "ampm")) {
            out_ += pm ? kTimePm : kTimeAm;
            p = at + 4;
        } else {
            out_ += starter;
        }
    }

    // Text up to the matching quote is copied unchanged; an unclosed quote runs to the end.
    void Quoted(char quote, const char*& p) {
        while (*p != '\0' && *p != quote) jstr::JCopyChar(out_, p, true);
        if (*p == quote) ++p;
    }

    const DateTime& m_;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& pattern, const DateTime& moment) {
    Formatter formatter(moment);
    formatter.Append(pattern.empty() ? std::string("c") : pattern, 0);
    return formatter.Result();
}

}  // namespace lisp::datetime
