#include "SettingRange.h"

#include <string>

#include "Interpreter.h"

namespace automation {

int IntegerInRange(lisp::BuiltinCall& call, std::string_view variable, const lisp::Cell& value,
                   SettingRange range) {
    if (value.carType != lisp::ctInteger || value.carInt < range.min || value.carInt > range.max) {
        call.lisp.Fail(call.args.location, call.name, "引数の属性が不正です",
                       std::string(variable) + " " + call.lisp.PrintCell(value));
    }
    return value.carInt;
}

int IntegerSetting(lisp::BuiltinCall& call, std::string_view variable, SettingRange range) {
    lisp::Cell value;
    call.lisp.ReadGlobalVar(variable, value);
    return IntegerInRange(call, variable, value, range);
}

}  // namespace automation
