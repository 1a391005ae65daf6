// The bodies of the interpreter's hot inline members: every evaluation step runs through them.
// Included at the end of Interpreter.h; include that header, not this one.
#pragma once

#include "Interpreter.h"

namespace lisp {

// (Inline: a loop evaluates its body on every turn.)
inline Cell Interpreter::EvalBody(const Cell& list, int from, int count, bool unwrap) {
    AbortCheck();
    if (from == 1 && count == 1 && list.carType == ctList) {  // one form, read in place
        return EvalOnlyForm(CellAt(list.carInt), unwrap);
    }
    return EvalForms(list, from, count, unwrap);
}

inline Cell Interpreter::EvalNextArg(Cell& cursor) {
    if (cursor.carType != ctList) return Eval(NextArg(cursor));
    const Cell& element = CellAt(cursor.carInt);
    StepCursor(cursor, element);
    return EvalElement(element);
}

// (One named value, made in place and returned: the value is never copied.)
inline Cell Interpreter::EvalNextArgOfType(std::string_view name, int mask, Cell& cursor) {
    const Cell* element = cursor.carType == ctList ? &CellAt(cursor.carInt) : nullptr;
    if (element != nullptr) StepCursor(cursor, *element);
    Cell value =
        element != nullptr ? EvalElement(*element) : EvalArgOfType(name, mask, NextArg(cursor));
    if (element != nullptr && (mask & value.carType) == 0) FailElementType(name, *element);
    return value;
}

inline std::int32_t Interpreter::EvalNextInteger(std::string_view name, Cell& cursor) {
    if (cursor.carType != ctList) return EvalArgOfType(name, ctInteger, NextArg(cursor)).carInt;
    const Cell& element = CellAt(cursor.carInt);
    StepCursor(cursor, element);
    return EvalElementInteger(name, element);
}

inline std::int32_t Interpreter::EvalElementInteger(std::string_view name, const Cell& element) {
    if (IsForm(element)) {
        const Cell value = EvalForm(element);
        if ((value.carType & ctInteger) == 0) FailElementType(name, element);
        return value.carInt;
    }
    AtomStep(element.location);
    if (IsVariable(element)) {
        const int index = LookupSymbolCell(element);
        if (symbols_.HoldsValue(index) && symbols_.Slot(index).carType == ctInteger) {
            return symbols_.Slot(index).carInt;
        }
    }
    const Cell value = AtomValue(element);
    if ((value.carType & ctInteger) == 0) FailElementType(name, element);
    return value.carInt;
}

inline void Interpreter::AbortCheck() {
    const BreakCheck& check = embedding_.breakCheck;
    if (host_.KeysMayBeDown() && !*check.paused && host_.IsKeyDown(*check.key)) {
        AskAbort();
    }
}

inline Cell Interpreter::CellCdr(const Cell& v) const {
    Cell rest;
    if (v.carType == ctList) {
        const Cell& list = CellAt(v.carInt);
        rest.carType = list.cdrType;
        rest.carInt = list.cdrInt;
        rest.carText = list.cdrText;
    } else {
        rest.carType = ctNil;
    }
    rest.location = v.location;
    rest.quotes = v.quotes;
    rest.endMark = 0;
    rest.cdrType = ctNil;
    return rest;
}

inline void Interpreter::SkipArg(Cell& cursor) const {
    if (cursor.carType == ctList) {
        StepCursor(cursor, CellAt(cursor.carInt));
    } else {
        cursor.carType = ctNil;
        cursor.endMark = 0;
        cursor.cdrType = ctNil;
    }
}

inline void Interpreter::StepCursor(Cell& cursor, const Cell& element) {
    cursor.carType = element.cdrType;
    cursor.carInt = element.cdrInt;
    cursor.carText = element.cdrText;
    cursor.endMark = 0;
    cursor.cdrType = ctNil;
}

inline Cell Interpreter::EvalElement(const Cell& element) {
    if (IsForm(element)) return EvalForm(element);
    AtomStep(element.location);
    return AtomValue(element);
}

inline void Interpreter::AtomStep(LocationId location) {
    if (evalDepth_ >= kMaxEvalDepth) FailTooDeep(location);
    AbortCheck();
}

inline Cell Interpreter::AtomValue(const Cell& element) {
    const bool variable = IsVariable(element);
    Cell result = variable ? ApplySymbol(element) : element;  // (made in place)
    if (!variable) {
        result.endMark = 0;
        result.cdrType = ctNil;
        if (result.quotes > 0) --result.quotes;
    }
    return result;
}

inline Cell Interpreter::ApplySymbol(const Cell& cell) {
    const int index = LookupSymbolCell(cell);
    if (!symbols_.HoldsValue(index)) FailVariable(cell, index);
    Cell result;
    CopyValueParts(result, symbols_.Slot(index));
    return result;
}

template <typename NextValue>
Cell Interpreter::CallWithArguments(int symbolIndex, int parameterCount, NextValue nextValue) {
    const int holder = symbols_.Slot(symbolIndex).carInt;
    const RunningDefinition definition(roots_, holder);  // even when redefined while it runs
    if (parameterCount == 1) {                           // the commonest call: its value waits here
        Cell value = nextValue();
        return RunUserFunction(symbolIndex, holder, 1, &value);
    }
    struct Restore {  // the values are the call's own until it ends, however it ends
        std::size_t& top;
        std::size_t saved;
        ~Restore() { top = saved; }
    } const restore{argumentTop_, argumentTop_};
    const std::size_t first = argumentTop_;
    const std::size_t end = first + static_cast<std::size_t>(parameterCount);
    if (argumentValues_.size() < end) argumentValues_.resize(end);
    for (std::size_t at = first; at < end; ++at) {
        Cell value = nextValue();  // may call functions, whose values go above ours
        argumentValues_[at] = std::move(value);
        argumentTop_ = at + 1;
    }
    return RunUserFunction(symbolIndex, holder, parameterCount, argumentValues_.data() + first);
}

inline Interpreter::FunctionShape& Interpreter::ShapeOf(int symbolIndex, int holder) {
    FunctionShape& shape = shapes_[static_cast<std::size_t>(symbolIndex)];
    if (shape.holder != holder) LearnShape(holder, shape);
    return shape;
}

inline const BuiltinEntry* Interpreter::FindBuiltin(int attribute, const Text& name,
                                                    LocationId location) {
    NameTable::Dispatch& cached = Names().DispatchOf(Names().IndexOf(name));
    if (cached.attribute == attribute) return cached.builtin;
    return FindBuiltinRow(attribute, name, location, cached);
}

inline int Interpreter::LookupSymbolCell(const Cell& cell) {
    if (cell.carText.empty()) return 0;
    return FindByName(Names().FoldedIndexOf(cell.carText), false);
}

inline void Interpreter::AssignSetq(int target, const Cell& variable, const Cell& value,
                                    LocationId formLocation) {
    if (target == 0) return AssignUndeclared(variable, value, formLocation);
    CopyValueParts(symbols_.Slot(target), value);
}

// One evaluation step of a form: it nests, so it counts towards the bound for as long as it
// lives; past the bound it is reported. Then the break key's question.
inline Interpreter::FormStep::FormStep(Interpreter& lisp, LocationId location)
    : depth_(lisp.evalDepth_, kMaxEvalDepth) {
    if (depth_.Exceeded()) lisp.FailTooDeep(location);
    lisp.AbortCheck();
}

}  // namespace lisp
