// The clock, and reading a date-time text the way the platform's conversion does on a
// Japanese-locale system (short date yyyy/mm/dd, date separator '/', time separator ':').
#include <chrono>
#include <ctime>

#include "DateTime.h"

namespace lisp::datetime {

namespace {

class Scanner {
  public:
    explicit Scanner(const std::string& text) : p_(text.c_str()) {}

    void SkipBlanks() {
        while (*p_ == ' ') ++p_;
    }
    // One to four digits, after blanks; false (nothing taken) when there is no digit.
    bool Number(int& value, int* digits = nullptr) {
        SkipBlanks();
        int count = 0;
        value = 0;
        while (*p_ >= '0' && *p_ <= '9' && count < 4) {
            value = value * 10 + (*p_++ - '0');
            ++count;
        }
        if (digits != nullptr) *digits = count;
        return count > 0;
    }
    // The character, after blanks; taken only when it is there.
    bool Char(char ch) {
        const char* start = p_;
        SkipBlanks();
        if (*p_ == ch) {
            ++p_;
            return true;
        }
        p_ = start;
        return false;
    }
    bool AtEnd() {
        SkipBlanks();
        return *p_ == '\0';
    }
    const char* Position() const { return p_; }
    void Rewind(const char* position) { p_ = position; }

  private:
    const char* p_;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool ScanDate(Scanner& in, int currentYear, DateTime& moment) {
    int first = 0;
    int second = 0;
    int third = 0;
    int yearDigits = 0;
    if (!in.Number(first, &yearDigits) || !in.Char('/') || !in.Number(second)) return false;
    int year = currentYear;
    int month = first;
    int day = second;
    if (in.Char('/')) {
        if (!in.Number(third)) return false;
        year = first;
        month = second;
        day = third;
        if (yearDigits <= 2) year += currentYear / 100 * 100;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    moment.year = year;
    moment.month = month;
    moment.day = day;
    return true;
}

bool ScanTime(Scanner& in, DateTime& moment) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    if (!in.Number(hour) || !in.Char(':') || !in.Number(minute)) return false;
    if (in.Char(':')) {
        if (!in.Number(second)) return false;
        if (in.Char('.') && !in.Number(millisecond)) return false;
    }
    if (hour > 23 || minute > 59 || second > 59 || millisecond > 999) return false;
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
    moment.millisecond = millisecond;
    return true;
}

}  // namespace

DateTime LocalNow() {
    using std::chrono::system_clock;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    DateTime moment;
    moment.year = local.tm_year + 1900;
    moment.month = local.tm_mon + 1;
    moment.day = local.tm_mday;
    moment.hour = local.tm_hour;
    moment.minute = local.tm_min;
    moment.second = local.tm_sec;
    const auto sinceSecond = now - system_clock::from_time_t(seconds);
    moment.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() % 1000);
    return moment;
}

std::optional<DateTime> ParseDateTime(const std::string& text, int currentYear) {
    DateTime moment;
    Scanner in(text);
    const char* start = in.Position();
    if (ScanDate(in, currentYear, moment)) {
        if (in.AtEnd()) return moment;
        if (ScanTime(in, moment) && in.AtEnd()) return moment;
        return std::nullopt;
    }
    in.Rewind(start);
    moment = DateTime();
    if (ScanTime(in, moment) && in.AtEnd()) return moment;
    return std::nullopt;
}

}  // namespace lisp::datetime
