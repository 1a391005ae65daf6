// The clock: getyear, getmonth, getday, gethour, getminute, getsecond and format-date.
// Each call reads the clock anew.
#include "DateTime.h"
#include "Interpreter.h"
#include "SystemBuiltins.h"

namespace lisp {

namespace {

using datetime::DateTime;

// Arguments are neither counted nor evaluated.
template <int DateTime::*Field>
void ClockField(BuiltinCall& call) {
    call.result = MakeInteger(datetime::LocalNow().*Field);
}

void FormatDate(BuiltinCall& call) {
    Interpreter& lisp = call.lisp;
    lisp.CheckArgCount(call.name, 1, 2, call.args);
    const std::string pattern =
        lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
    DateTime moment = datetime::LocalNow();
    if (call.args.carType != ctNil) {
        const std::string text =
            lisp.EvalNextArgOfType(call.name, ctString, call.args).carText.str();
        const auto read = datetime::ParseDateTime(text, moment.year);
        if (!read) throw LispError::Platform("'" + text + "' は日付または時刻ではありません");
        moment = *read;
    }
    call.result = MakeString(datetime::FormatDateTime(pattern, moment));
}

}  // namespace

std::vector<BuiltinRow> DateRows() {
    return {
        {"getyear", ClockField<&DateTime::year>},
        {"getmonth", ClockField<&DateTime::month>},
        {"getday", ClockField<&DateTime::day>},
        {"gethour", ClockField<&DateTime::hour>},
        {"getminute", ClockField<&DateTime::minute>},
        {"getsecond", ClockField<&DateTime::second>},
        {"format-date", FormatDate},
    };
}

}  // namespace lisp
