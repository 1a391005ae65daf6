// The clock and format-date: the pattern language and the reading of date-time texts on their
// own (fixed moments), then through the interpreter.
#include "DateTime.h"
#include "SystemFixture.h"

namespace system_test {
namespace {

using lisp::datetime::DateTime;
using lisp::datetime::FormatDateTime;
using lisp::datetime::ParseDateTime;

DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int millisecond = 0) {
    return DateTime{year, month, day, hour, minute, second, millisecond};
}

struct PatternCase {
    DateTime moment;
    const char* pattern;
    const char* text;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << c.pattern;
}

class FormatDateTimeTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatDateTimeTest, FormatsByThePattern) {
    EXPECT_EQ(FormatDateTime(GetParam().pattern, GetParam().moment), GetParam().text);
}

// 2026/01/05 was a Monday.
const DateTime kMorning = At(2026, 1, 5, 7, 8, 9, 45);

INSTANTIATE_TEST_SUITE_P(
    Letters, FormatDateTimeTest,
    ::testing::Values(PatternCase{kMorning, "yyyy", "2026"}, PatternCase{kMorning, "yy", "26"},
                      PatternCase{kMorning, "y", "26"}, PatternCase{kMorning, "m", "1"},
                      PatternCase{kMorning, "mm", "01"}, PatternCase{kMorning, "mmm", "1"},
                      PatternCase{kMorning, "mmmm", "1月"}, PatternCase{kMorning, "d", "5"},
                      PatternCase{kMorning, "dd", "05"}, PatternCase{kMorning, "ddd", "月"},
                      PatternCase{kMorning, "dddd", "月曜日"},
                      PatternCase{kMorning, "ddddd", "2026/01/05"},
                      PatternCase{kMorning, "dddddd", "2026年1月5日"},
                      PatternCase{kMorning, "h", "7"}, PatternCase{kMorning, "hh", "07"},
                      PatternCase{kMorning, "n", "8"}, PatternCase{kMorning, "nn", "08"},
                      PatternCase{kMorning, "s", "9"}, PatternCase{kMorning, "ss", "09"},
                      PatternCase{kMorning, "z", "45"}, PatternCase{kMorning, "zzz", "045"},
                      PatternCase{kMorning, "t", "7:08"}, PatternCase{kMorning, "tt", "7:08:09"},
                      PatternCase{kMorning, "YYYY/MM/DD HH:NN:SS", "2026/01/05 07:08:09"},
                      PatternCase{kMorning, "Yyyy", "262026"}));

INSTANTIATE_TEST_SUITE_P(
    Combinations, FormatDateTimeTest,
    ::testing::Values(
        PatternCase{kMorning, "c", "2026/01/05 7:08:09"},
        PatternCase{kMorning, "", "2026/01/05 7:08:09"},
        PatternCase{At(2026, 1, 1), "c", "2026/01/01"}, PatternCase{kMorning, "hh:mm", "07:08"},
        PatternCase{kMorning, "h:m", "7:8"}, PatternCase{kMorning, "mm/dd hh", "01/05 07"},
        PatternCase{kMorning, "'yyyy'-\"mm\"dd", "yyyy-mm05"},
        PatternCase{kMorning, "yyyy年mm月dd日", "2026年01月05日"},
        PatternCase{kMorning, "'表'", "表"}, PatternCase{kMorning, "'open", "open"},
        PatternCase{kMorning, "h am/pm", "7 am"},
        PatternCase{At(2026, 1, 5, 23), "h AM/PM", "11 PM"},
        PatternCase{At(2026, 1, 5, 0), "h a/p", "12 a"},
        PatternCase{At(2026, 1, 5, 12), "h ampm", "12 午後"}, PatternCase{kMorning, "ampm", "午前"},
        PatternCase{kMorning, "hh 'am/pm'", "07 am/pm"}, PatternCase{kMorning, "xqr", "xqr"},
        PatternCase{At(2026, 12, 31, 23, 59, 59), "gge", "令和8"},
        PatternCase{At(2019, 4, 30), "g ee", "平 31"}, PatternCase{At(2019, 5, 1), "gge", "令和1"},
        PatternCase{At(1989, 1, 7), "gge", "昭和64"}));

struct ReadCase {
    const char* text;
    bool valid;
    DateTime moment;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.text;
}

class ParseDateTimeTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseDateTimeTest, ReadsTheShortDateAndTheTime) {
    const ReadCase& c = GetParam();
    const auto read = ParseDateTime(c.text, 2026);
    ASSERT_EQ(read.has_value(), c.valid);
    if (!c.valid) return;
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss.zzz", *read),
              FormatDateTime("yyyy/mm/dd hh:nn:ss.zzz", c.moment));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDateTimeTest,
    ::testing::Values(
        ReadCase{"2026/01/05", true, At(2026, 1, 5)},
        ReadCase{"2026/1/5 7:08:09", true, At(2026, 1, 5, 7, 8, 9)},
        ReadCase{" 2026 / 1 / 5  7 : 08 ", true, At(2026, 1, 5, 7, 8)},
        ReadCase{"2026/1/5 7:08:09.5", true, At(2026, 1, 5, 7, 8, 9, 5)},
        ReadCase{"12/24", true, At(2026, 12, 24)}, ReadCase{"99/1/2", true, At(2099, 1, 2)},
        ReadCase{"1999/1/2", true, At(1999, 1, 2)}, ReadCase{"2024/2/29", true, At(2024, 2, 29)},
        ReadCase{"23:59:59", true, At(1899, 12, 30, 23, 59, 59)}, ReadCase{"2025/2/29", false, {}},
        ReadCase{"2026/13/1", false, {}}, ReadCase{"2026/4/31", false, {}},
        ReadCase{"2026/0/1", false, {}}, ReadCase{"2026/1/5 24:00", false, {}},
        ReadCase{"2026/1/5 7:60", false, {}}, ReadCase{"2026/1/5 7", false, {}},
        ReadCase{"2026-01-05", false, {}}, ReadCase{"2026/1/5x", false, {}},
        ReadCase{"abc", false, {}}, ReadCase{"", false, {}}));

// --- through the interpreter ---

TEST_F(SystemFixture, FormatDateFormatsTheGivenMoment) {
    EXPECT_EQ(Run("(format-date \"yyyy/mm/dd hh:nn:ss\" \"2026/1/5 7:08:09\")"),
              Printed("2026/01/05 07:08:09"));
    EXPECT_EQ(Run("(format-date \"c\" \"2026/12/14 0:00:01\")"), Printed("2026/12/14 0:00:01"));
}

TEST_F(SystemFixture, FormatDateWithoutAMomentTakesNow) {
    const int before = lisp::datetime::LocalNow().year;
    const std::string printed = Run("(format-date \"yyyy\")");
    const int after = lisp::datetime::LocalNow().year;
    EXPECT_TRUE(printed == Printed(std::to_string(before)) ||
                printed == Printed(std::to_string(after)))
        << printed;
}

TEST_F(SystemFixture, FormatDateErrors) {
    EXPECT_EQ(ErrorOf("(format-date \"yyyy\" \"2026/02/30\")"),
              "'2026/02/30' は日付または時刻ではありません");
    EXPECT_EQ(ErrorOf("(format-date)"), ArgumentError("format-date", "引数の数が不正です", "nil"));
    EXPECT_EQ(ErrorOf("(format-date \"y\" \"2026/1/1\" 3)"),
              ArgumentError("format-date", "引数の数が不正です", "(\"y\" \"2026/1/1\" 3)"));
    EXPECT_EQ(ErrorOf("(format-date 1)"),
              ArgumentError("format-date", "引数の属性が不正です", "1"));
    EXPECT_EQ(ErrorOf("(format-date \"y\" nil)"),
              ArgumentError("format-date", "引数の属性が不正です", "nil"));
}

// Each field is read from the clock at the call; compare with readings taken around it.
TEST_F(SystemFixture, ClockFieldsAreTheLocalTimeNow) {
    struct Field {
        const char* function;
        int DateTime::*field;
    };
    const Field fields[] = {{"getyear", &DateTime::year},     {"getmonth", &DateTime::month},
                            {"getday", &DateTime::day},       {"gethour", &DateTime::hour},
                            {"getminute", &DateTime::minute}, {"getsecond", &DateTime::second}};
    for (const Field& f : fields) {
        const DateTime before = lisp::datetime::LocalNow();
        // Arguments are neither counted nor evaluated.
        const std::string printed = Run(std::string("(") + f.function + " 1 (undefined-function))");
        const DateTime after = lisp::datetime::LocalNow();
        EXPECT_TRUE(printed == std::to_string(before.*f.field) + " " ||
                    printed == std::to_string(after.*f.field) + " ")
            << f.function << " gave " << printed;
    }
}

}  // namespace
}  // namespace system_test
