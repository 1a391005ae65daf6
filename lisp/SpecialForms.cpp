// The special forms: control structures, definitions and list constructors. They receive
// their arguments unevaluated and evaluate what they need themselves.
#include "SpecialForms.h"

#include <array>

#include "IntegerRules.h"

namespace lisp {

namespace {

enum Form {
    kDefun,
    kDefvar,
    kDefconstant,
    kDotimes,
    kQuote,
    kSetq,
    kIf,
    kWhen,
    kUnless,
    kCond,
    kWhile,
    kLoop,
    kReturn,
    kCons,
    kAppend,
    kList,
    kAnd,
    kOr,
    kIncf,
    kDecf,
    kLet,
    kFormCount
};

constexpr std::array<std::string_view, kFormCount> kFormNames = {
    "defun",  "defvar", "defconstant", "dotimes", "quote", "setq",   "if",
    "when",   "unless", "cond",        "while",   "loop",  "return", "cons",
    "append", "list",   "and",         "or",      "incf",  "decf",   "let"};

Cell TrueCell() {
    return MakeT();
}

bool IsNil(const Cell& value) {
    return value.carType == ctNil;
}

// A returning or quitting value stops a loop; a returning value arrives there unwrapped.
bool StopsLoop(Cell& value) {
    if (value.carType < ctQuit) return false;
    if (value.carType > ctQuit) value.carType -= ReturnOffset;
    return true;
}

}  // namespace

int SpecialForms::FormIndex(std::string_view name) {
    for (int i = 0; i < kFormCount; ++i) {
        if (kFormNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

Cell SpecialForms::Run(const Text& name, Cell& args, const Cell& form) {
    NameTable::Dispatch& cached = in_.Names().DispatchOf(in_.Names().IndexOf(name));
    if (cached.attribute != saSpecialForm) {
        cached.attribute = saSpecialForm;
        cached.builtin = nullptr;
        cached.specialForm = FormIndex(name.view());
    }
    const std::string_view n = name.view();
    switch (cached.specialForm) {
        case kDefun:
            return Defun(n, args, form);
        case kDefvar:
            return Define(n, args, false);
        case kDefconstant:
            return Define(n, args, true);
        case kDotimes:
            return Dotimes(n, args);
        case kQuote:
            return Quote(args);
        case kSetq:
            return Setq(n, args);
        case kIf:
            return If(n, args);
        case kWhen:
            return WhenUnless(n, args, true);
        case kUnless:
            return WhenUnless(n, args, false);
        case kCond:
            return Cond(n, args);
        case kWhile:
            return While(n, args);
        case kLoop:
            return Loop(args);
        case kReturn:
            return Return(args);
        case kCons:
            return Cons(n, args);
        case kAppend:
            return Append(n, args);
        case kList:
            return List(n, args);
        case kAnd:
            return AndOr(n, args, true);
        case kOr:
            return AndOr(n, args, false);
        case kIncf:
            return Step(n, args, 1);
        case kDecf:
            return Step(n, args, -1);
        case kLet:
            return Let(n, args);
        default:
            return TrueCell();  // a special form written in capitals does nothing
    }
}

// The function keeps a holder cell of its own, naming the form: its definition.
Cell SpecialForms::Defun(std::string_view name, Cell& args, const Cell& form) {
    in_.CheckArgCount(name, 3, 0, args);
    const Cell n = in_.NextArg(args);
    in_.RequireArgType(name, ctSymbol, n);
    Cell params = in_.CellCar(args);
    in_.RequireArgType(name, ctList | ctNil, params);
    const int count = in_.ListLength(params);
    for (int i = 0; i < count; ++i) {
        const Cell p = in_.NextArg(params);
        in_.RequireArgType(name, ctSymbol | ctNil, p);
        in_.CheckSymbolAttr(name, p, saPlain | saVariable, saVariable);
    }
    const int holder = in_.NewCell(args.location);
    Cell& definition = in_.heap_.Write(holder);
    definition.location = form.location;
    definition.carType = ctList;
    definition.carInt = form.carInt;
    definition.cdrType = ctNil;
    Symbol& function = in_.Symbols().At(n.carInt);
    function.attribute = saUserFunction;
    function.carInt = holder;
    function.cdrInt = count;
    return TrueCell();
}

Cell SpecialForms::Define(std::string_view name, Cell& args, bool constant) {
    in_.CheckArgCount(name, constant ? 2 : 1, 2, args);
    Cell n = in_.NextArg(args);
    const Cell value = in_.EvalCar(args);
    in_.RequireArgType(name, ctSymbol, n);
    in_.CheckSymbolAttr(name, n, constant ? (saPlain | saConstant) : (saPlain | saVariable), -1);
    Symbol& symbol = in_.Symbols().At(n.carInt);
    if (symbol.attribute == saPlain) {
        symbol.attribute = constant ? saConstant : saVariable;
        in_.Symbols().SetValue(n.carInt, value);
    }
    ++n.quotes;
    return n;
}

Cell SpecialForms::Dotimes(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 0, args);
    Cell header = in_.NextArg(args);
    in_.CheckArgCount(name, 2, 3, header);
    in_.Symbols().RaiseBindingLevel();
    const Cell v = in_.NextArg(header);
    in_.RequireArgType(name, ctSymbol, v);
    const int variable = in_.Symbols().CreateLocal(v.carText);
    in_.Symbols().SetValue(variable, MakeInteger(0));
    const Cell limit = in_.EvalNextArg(header);
    if (limit.carType != ctInteger || limit.carInt < 0) {
        in_.Fail(v.location, "dotimes", "上限値が数値でないか、０未満です", in_.PrintCell(args));
    }
    const Cell resultForm = in_.NextArg(header);
    const int bodyLength = in_.ListLength(args);
    // The loop counts on its own: the body may set the variable to anything, and the variable
    // shows the count again at the start of each pass. The counter's slot stays the loop's while
    // the body runs (locals above it come and go).
    Symbol& counter = in_.Symbols().At(variable);
    for (std::int32_t count = 0; count < limit.carInt; ++count) {
        if (counter.carType == ctInteger) {
            counter.carInt = count;
        } else {
            in_.Symbols().SetValue(variable, MakeInteger(count));
        }
        Cell value = in_.EvalBody(args, 1, bodyLength);
        if (StopsLoop(value)) break;
    }
    in_.Symbols().LeaveLocals(1);
    return resultForm;
}

Cell SpecialForms::Quote(Cell& args) {
    Cell result = in_.CellCar(args);
    ++result.quotes;
    return result;
}

Cell SpecialForms::Setq(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 2, args);
    const Cell& v = in_.CellAt(args.carInt);  // the variable as written, read in place
    if (v.carType != ctSymbol) in_.RequireArgType(name, ctSymbol, in_.CellCar(args));
    in_.CheckSymbolAttr(name, v, saPlain | saVariable, -1);
    in_.SkipArg(args);
    const LocationId formLocation = args.location;
    Cell value = in_.EvalNextArg(args);
    in_.AssignSetq(in_.SetqTarget(in_.Names().IndexOf(v.carText)), v, value, formLocation);
    return value;
}

Cell SpecialForms::If(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 3, args);
    const Cell test = in_.EvalNextArg(args);
    if (IsNil(test)) in_.SkipArg(args);
    return in_.EvalNextArg(args);
}

Cell SpecialForms::WhenUnless(std::string_view name, Cell& args, bool when) {
    in_.CheckArgCount(name, 2, 0, args);
    const Cell test = in_.EvalCar(args);
    if (IsNil(test) == when) return MakeNil();
    const Cell body = in_.CellCdr(args);
    return in_.EvalBody(body, 1, in_.ListLength(body));
}

Cell SpecialForms::Cond(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 1, 0, args);
    const int clauses = in_.ListLength(args);
    for (int i = 0; i < clauses; ++i) {
        const Cell clause = in_.NextArg(args);
        in_.CheckArgCount(name, 2, 0, clause);
        const Cell test = in_.EvalCar(clause);
        if (!IsNil(test)) return in_.EvalBody(clause, 2, in_.ListLength(clause));
    }
    return MakeNil();
}

Cell SpecialForms::While(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 0, args);
    const int length = in_.ListLength(args);
    Cell result = TrueCell();
    for (;;) {
        const Cell test = in_.EvalCar(args);
        if (IsNil(test)) {
            result.carType = ctNil;
            return result;
        }
        result = in_.EvalBody(args, 2, length);
        if (StopsLoop(result)) return result;
    }
}

Cell SpecialForms::Loop(Cell& args) {
    const int length = in_.ListLength(args);
    for (;;) {
        Cell result = in_.EvalBody(args, 1, length);
        if (StopsLoop(result)) return result;
    }
}

Cell SpecialForms::Return(Cell& args) {
    Cell result = in_.EvalCar(args);
    if (result.carType < ctQuit) result.carType += ReturnOffset;
    return result;
}

Cell SpecialForms::Cons(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 2, args);
    const Cell a = in_.EvalNextArg(args);
    const ValueRoot keptCar(in_.Roots(), a);
    const Cell d = in_.EvalNextArg(args);
    const ValueRoot keptCdr(in_.Roots(), d);
    const int q = in_.NewCell(args.location);
    Cell& element = in_.heap_.Write(q);
    CopyCarPart(element, a);
    element.cdrType = d.carType;
    element.cdrInt = d.carInt;
    element.cdrText = d.carText;
    element.endMark = d.carType == ctList ? 0 : 1;
    Cell pair;
    pair.carType = ctList;
    pair.carInt = q;
    pair.cdrType = ctNil;
    return pair;
}

Cell SpecialForms::Append(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 1, 0, args);
    ListBuilder list(in_, args.location);
    const int count = in_.ListLength(args);
    for (int i = 0; i < count; ++i) {
        Cell v = in_.EvalNextArg(args);
        const ValueRoot kept(in_.Roots(), v);
        if (IsNil(v)) continue;
        in_.RequireArgType(name, ctList, v);
        in_.RequireArgType(name, ctList | ctNil, in_.CellCdr(v));
        const int length = in_.ListLength(v);
        for (int k = 0; k < length; ++k) list.Add(in_.NextArg(v));
    }
    return list.Finish();
}

Cell SpecialForms::List(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 1, 0, args);
    ListBuilder list(in_, args.location);
    const int count = in_.ListLength(args);
    for (int i = 0; i < count; ++i) list.Add(in_.EvalNextArg(args));
    return list.Finish();
}

Cell SpecialForms::AndOr(std::string_view name, Cell& args, bool isAnd) {
    in_.CheckArgCount(name, 1, 0, args);
    const int count = in_.ListLength(args);
    Cell result = TrueCell();
    for (int i = 0; i < count; ++i) {
        result = in_.EvalNextArg(args);
        if (StopsLoop(result)) break;
        if (IsNil(result) == isAnd) break;
    }
    return result;
}

Cell SpecialForms::Step(std::string_view name, Cell& args, int delta) {
    in_.CheckArgCount(name, 1, 1, args);
    const Cell v = in_.CellCar(args);
    in_.RequireArgType(name, ctSymbol, v);
    const int index = in_.LookupSymbolCell(v);
    if (index == 0)
        in_.Fail(v.location, name, "シンボルテーブルに登録がありません", v.carText.view());
    Symbol& symbol = in_.Symbols().At(index);
    if (symbol.attribute != saVariable || symbol.carType != ctInteger) {
        in_.Fail(v.location, name, "引数が変数でないか、値が数値ではありません",
                 in_.PrintCell(args));
    }
    symbol.carInt = WrappingSum(symbol.carInt, delta);
    return MakeInteger(symbol.carInt);
}

Cell SpecialForms::Let(std::string_view name, Cell& args) {
    in_.CheckArgCount(name, 2, 0, args);
    in_.Symbols().RaiseBindingLevel();
    Cell bindings = in_.CellCar(args);
    const Cell body = in_.CellCdr(args);
    const int count = in_.ListLength(bindings);
    for (int i = 0; i < count; ++i) {
        const Cell binding = in_.NextArg(bindings);
        const Cell variable = in_.CellCar(binding);
        in_.RequireArgType(name, ctSymbol, variable);
        const int local = in_.Symbols().CreateLocal(variable.carText);
        const Cell value = in_.EvalCar(in_.CellCdr(binding));
        in_.Symbols().SetValue(local, value);
    }
    Cell result = in_.EvalBody(body, 1, in_.ListLength(body));
    in_.Symbols().LeaveLocals(count);
    return result;
}

}  // namespace lisp
