// Eval, Apply and the calls they dispatch to; the user abort check.
#include "Interpreter.h"

#include "Host.h"
#include "IntegerRules.h"
#include "SpecialForms.h"

namespace lisp {

void Interpreter::AskAbort() {
    host::MessageBoxRequest question;
    question.text = "アボートキーが押されました。処理を中止しますか？\rはい→中止 / いいえ→続行";
    question.caption = banner_;
    question.buttons = host::BoxButtons::YesNo;
    question.setForeground = true;
    question.dropQueuedKeys = true;
    if (host_.ShowMessageBox(question) == host::BoxAnswer::Yes) throw LispError("ユーザーアボート");
}

Cell Interpreter::Eval(const Cell& cell) {
    if (IsForm(cell)) return EvalForm(cell);
    AtomStep(cell.location);
    if (IsVariable(cell)) return ApplySymbol(cell);
    Cell result = cell;
    if (result.quotes > 0) --result.quotes;
    return result;
}

void Interpreter::AssignUndeclared(const Cell& variable, const Cell& value,
                                   LocationId formLocation) {
    if (strict_) {
        Fail(formLocation, "setq", "変数が宣言されていません", variable.carText.view());
    } else {
        symbols_.At(variable.carInt).attribute = saVariable;
        symbols_.SetValue(variable.carInt, value);
    }
}

void Interpreter::FailTooDeep(LocationId location) const {
    Fail(location, {}, "評価の入れ子が深すぎます", {});
}

void Interpreter::FailVariable(const Cell& cell, int index) const {
    if (index == 0)
        Fail(cell.location, {}, "シンボルテーブルに登録がありません", cell.carText.view());
    Fail(cell.location, "-", "シンボルの属性が不正です", symbols_.Slot(index).name.view());
}

// The report EvalArgOfType gives: the argument as written, as CellCar gives it.
void Interpreter::FailElementType(std::string_view name, const Cell& element) const {
    Cell arg = element;
    arg.endMark = 0;
    arg.cdrType = ctNil;
    Fail(arg.location, name, "引数の属性が不正です", PrintCell(arg));
}

// The built-in groups whose handlers evaluate their own arguments: the count checks the
// attribute makes before the name is examined, then the row.
// (Inlined into the form's evaluation: most calls are of these groups.)
[[gnu::always_inline]] inline Cell Interpreter::CallBuiltin(int attribute, const Text& name,
                                                            Cell& args) {
    const std::string_view routine = name.view();
    if (attribute == saOneValue) CheckArgCount(routine, 1, 1, args);
    if (attribute == saArithmetic) CheckArgCount(routine, 1, 0, args);
    if (const BuiltinEntry* entry = FindBuiltin(attribute, name, args.location)) {
        if (!entry->rule.Empty()) return ApplyIntegerRule(entry->rule, routine, args);
        return RunHandler(*entry, routine, args, nullptr);
    }
    return MakeT();
}

// A built-in's handler on the arguments as written (and the values evaluated before, for the
// groups that evaluate them first); its result starts as t.
Cell Interpreter::RunHandler(const BuiltinEntry& entry, std::string_view routine, Cell& args,
                             Cell* values) {
    Cell result = MakeT();
    BuiltinCall call{*this, routine, args, result, values, entry.context};
    try {
        entry.handler(call);
    } catch (const TextTooLong&) {
        Fail(args.location, routine, kTextTooLongMessage, TextTooLong::Detail());
    }
    return result;
}

// Always inlined into Apply and EvalForm: a form's evaluation is the interpreter's hottest path.
[[gnu::always_inline]] inline Cell Interpreter::ApplyForm(const Cell& cell) {
    // The head is read in place: heap cells never change once read.
    const Cell& head = CellAt(cell.carInt);
    Cell args = CellCdr(cell);
    if (head.carType != ctSymbol)
        Fail(cell.location, {}, "シンボルではありません", head.carText.view());
    const int index = LookupSymbolCell(head);
    if (index == 0)
        Fail(cell.location, {}, "シンボルテーブルに登録がありません", head.carText.view());
    const int attribute = symbols_.Slot(index).attribute;
    switch (attribute) {
        case saSpecialForm:
            return SpecialForms(*this).Run(head.carText, args, cell);
        case saUserFunction:
            return CallUserFunction(index, args);
        case saOneString:
            return CallFixedBuiltin(attribute, head.carText, args, 1, ctString);
        case saTwoStrings:
            return CallFixedBuiltin(attribute, head.carText, args, 2, ctString);
        case saOneInteger:
            return CallFixedBuiltin(attribute, head.carText, args, 1, ctInteger);
        case saTwoIntegers:
            return CallFixedBuiltin(attribute, head.carText, args, 2, ctInteger);
        case saStandard:
        case saOneValue:
        case saArithmetic:
        case saAutomation:
            return CallBuiltin(attribute, head.carText, args);
        default:
            Fail(cell.location, {}, "シンボル属性が関数ではありません", head.carText.view());
    }
}

// An integer rule over the arguments as written, each evaluated as an integer when its turn
// comes.
Cell Interpreter::ApplyIntegerRule(const IntegerRule& rule, std::string_view routine, Cell& args) {
    const std::int32_t result =
        RunIntegerRule(rule, ListLength(args), [&] { return EvalNextInteger(routine, args); });
    return IntegerRuleValue(rule, result);
}

// The groups whose arguments are counted, evaluated and type-checked before the name is
// examined; the handler finds them in call.values.
Cell Interpreter::CallFixedBuiltin(int attribute, const Text& name, Cell& args, int count,
                                   int mask) {
    const std::string_view routine = name.view();
    CheckArgCount(routine, count, count, args);
    Cell cursor = args;
    Cell values[2] = {EvalNextArgOfType(routine, mask, cursor),
                      count == 2 ? EvalNextArgOfType(routine, mask, cursor) : Cell()};
    if (const BuiltinEntry* entry = FindBuiltin(attribute, name, args.location)) {
        if (!entry->rule.Empty()) {
            int next = 0;
            return IntegerRuleValue(entry->rule, RunIntegerRule(entry->rule, count, [&] {
                                        return values[next++].carInt;
                                    }));
        }
        return RunHandler(*entry, routine, args, values);
    }
    return MakeT();
}

// FindBuiltin when the name's row is not remembered for this attribute.
const BuiltinEntry* Interpreter::FindBuiltinRow(int attribute, const Text& name,
                                                LocationId location, NameTable::Dispatch& cached) {
    const auto found = builtins_.find(name.view());
    const BuiltinEntry* entry = found == builtins_.end() ? nullptr : &found->second;
    if (entry != nullptr && !entry->Implemented()) {
        Fail(location, name.view(), "組み込み関数が実装されていません", {});
    }
    cached.attribute = attribute;
    cached.builtin = entry;
    return entry;
}

Cell Interpreter::Apply(const Cell& cell) {
    if (cell.carType == ctSymbol) return ApplySymbol(cell);
    if (cell.carType == ctList) return ApplyForm(cell);
    return heap_.Unset();
}

Cell Interpreter::EvalForm(const Cell& form) {
    const FormStep step(*this, form.location);
    const std::int32_t plan = PlanOf(form);
    Cell result = plan >= 0 && PlanHolds(plan) ? RunPlanned(plan, form) : ApplyForm(form);
    if (result.quotes > 0) --result.quotes;
    return result;
}

Cell Interpreter::CallUserFunction(int symbolIndex, Cell& args) {
    const Symbol& function = symbols_.At(symbolIndex);
    const int parameterCount = function.cdrInt;
    if (ListLength(args) != parameterCount) {
        Fail(args.location, function.name.view(), "引数の個数が不正です", {});
    }
    return CallWithArguments(symbolIndex, parameterCount, [&] { return EvalNextArg(args); });
}

namespace {

// The parameter names a function's call binds, as NextArg on a copy of its parameter list
// gives them, read in place: a name in the list is its element's text, and once the list has
// ended every further name is the text the cursor was left holding.
class ParameterNames {
  public:
    ParameterNames(const Interpreter& lisp, const Cell& params)
        : lisp_(lisp), onList_(params.carType == ctList), element_(params.carInt) {
        if (!onList_) rest_ = params.carText;
    }
    const Text& Current() const { return onList_ ? lisp_.CellAt(element_).carText : rest_; }
    void Step() {
        if (!onList_) return;
        const Cell& element = lisp_.CellAt(element_);
        if (element.cdrType == ctList) {
            element_ = element.cdrInt;
        } else {
            rest_ = element.cdrText;
            onList_ = false;
        }
    }

  private:
    const Interpreter& lisp_;
    bool onList_;
    int element_;  // the current element's cell, while on the list
    Text rest_;
};

}  // namespace

// Binds each parameter, at the call's new level, to its argument's value (made before, in the
// caller's scope), and evaluates the definition's body.
Cell Interpreter::RunUserFunction(int symbolIndex, int holder, int parameterCount, Cell* values) {
    FunctionShape& shape = ShapeOf(symbolIndex, holder);
    if (shape.namedFor != parameterCount) NameParameters(shape, parameterCount);
    symbols_.EnterCall(shape.parameterNames.data(), shape.parameterIndices.data(), values,
                       parameterCount);
    Cell result = EvalBody(shape.body, 1, shape.bodyLength, true);
    symbols_.LeaveLocals(parameterCount);
    return result;
}

// The names a call binds, read from the parameter list as NextArg reads it.
void Interpreter::NameParameters(FunctionShape& shape, int parameterCount) {
    shape.parameterNames.clear();
    shape.parameterIndices.clear();
    ParameterNames names(*this, shape.params);
    for (int i = 0; i < parameterCount; ++i) {
        shape.parameterNames.push_back(names.Current());
        shape.parameterIndices.push_back(Names().IndexOf(names.Current()));
        if (i + 1 < parameterCount) names.Step();
    }
    shape.namedFor = parameterCount;
}

// The parameter list (NthElement 3) and the body (CellCdr three times, and its length) of a
// function's definition. A definition's cells never change once made, so they are worked out
// once per definition (a shape whose holder is freed is forgotten).
void Interpreter::LearnShape(int holder, FunctionShape& shape) {
    const Cell& definition = CellAt(holder);
    shape.holder = holder;
    shape.namedFor = -1;
    shape.params = NthElement(3, definition);
    shape.body = CellCdr(CellCdr(CellCdr(definition)));
    shape.bodyLength = ListLength(shape.body);
}

namespace {

// A body's value as its caller takes it: a function's body gives back what `return` carries.
void Unwrap(Cell& value, bool unwrap) {
    if (unwrap && value.carType > ctQuit) value.carType -= ReturnOffset;
}

}  // namespace

// EvalBody of a body of one form, apart from the walk over longer ones: its value is made in
// place.
Cell Interpreter::EvalOnlyForm(const Cell& element, bool unwrap) {
    Cell value = EvalElement(element);
    Unwrap(value, unwrap);
    return value;
}

// EvalBody's walk over a body of any length, its break-key check made. A body is read in place
// from its first form to be evaluated (reached by the links of those skipped) while each element
// links on to the next (each link read before its element is evaluated, as the argument cursor
// reads it); from where it ends early or turns dotted the cursor walks it.
Cell Interpreter::EvalForms(const Cell& list, int from, int count, bool unwrap) {
    if (from >= 1 && count >= from && list.carType == ctList) {
        int at = list.carInt;
        int position = 1;
        for (; position < from && CellAt(at).cdrType == ctList; ++position) at = CellAt(at).cdrInt;
        if (position == from) return EvalFormsInPlace(list, at, position, count, unwrap);
    }
    Cell cursor = list;
    for (int position = 1; position < from && position <= count; ++position) SkipArg(cursor);
    if (from > count) return Cell();
    return WalkForms(cursor, from, count, unwrap);
}

// EvalForms from the element in cell `at`, the position-th of the list.
Cell Interpreter::EvalFormsInPlace(const Cell& list, int at, int position, int count, bool unwrap) {
    for (; position < count && CellAt(at).cdrType == ctList; ++position) {
        const Cell& element = CellAt(at);
        at = element.cdrInt;
        Cell value = EvalElement(element);
        if (value.carType >= ctQuit) {
            Unwrap(value, unwrap);
            return value;
        }
    }
    if (position == count) return EvalOnlyForm(CellAt(at), unwrap);
    Cell cursor = list;  // standing on the element: the cursor reads only where it stands
    cursor.carInt = at;
    return WalkForms(cursor, position, count, unwrap);
}

// The cursor's walk over a body's forms from the given position on.
Cell Interpreter::WalkForms(Cell& cursor, int from, int count, bool unwrap) {
    for (int position = from; position < count; ++position) {
        Cell value = EvalNextArg(cursor);
        if (value.carType >= ctQuit) {
            Unwrap(value, unwrap);
            return value;
        }
    }
    return EvalLastForm(cursor, unwrap);  // made in place: the body's value
}

Cell Interpreter::EvalLastForm(Cell& cursor, bool unwrap) {
    Cell value = EvalNextArg(cursor);
    Unwrap(value, unwrap);
    return value;
}

}  // namespace lisp
