#include "Lists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "CoreArgs.h"
#include "JString.h"
#include "ValuesEqual.h"

namespace lisp {

namespace {

Cell NextList(BuiltinCall& call, Cell& cursor) {
    return call.lisp.EvalNextArgOfType(call.name, ctList, cursor);
}

void Car(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    Cell& cursor = call.args;
    call.result = call.lisp.CellCar(NextList(call, cursor));
}

void Cdr(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    Cell& cursor = call.args;
    call.result = call.lisp.CellCdr(NextList(call, cursor));
}

// Steps n times along the cdr chain (none for n ≤ 0) and takes the car; nil past the end.
void Nth(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    const std::int32_t n = NextInteger(call, cursor);
    Cell position = NextList(call, cursor);
    for (std::int32_t step = 0; step < n; ++step) {
        if (position.carType != ctList) {
            call.result = MakeNil();
            return;
        }
        position = call.lisp.CellCdr(position);
    }
    call.result = call.lisp.CellCar(position);
}

std::int32_t TextLength(const Text& text) {
    return text.Chars();
}

void Length(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 1, call.args);
    Cell& cursor = call.args;
    const Cell value = call.lisp.EvalNextArgOfType(call.name, ctString | ctList | ctNil, cursor);
    const int length =
        value.carType == ctString ? TextLength(value.carText) : call.lisp.ListLength(value);
    call.result = MakeInteger(length);
}

// end − start, limited to what a count can hold (positions are 32-bit, their difference not).
std::int64_t Span(std::int32_t start, std::int32_t end) {
    return static_cast<std::int64_t>(end) - start;
}

// The characters are counted from the text's nearest mark before start.
Cell TextPart(const Text& text, std::int32_t start, std::int64_t count) {
    if (count <= 0 || start == std::numeric_limits<std::int32_t>::max()) return MakeString("");
    const auto limit = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    const auto kind = text.CharsAreBytes() ? jstr::JTextKind::kSingleBytes : jstr::JTextKind::kAny;
    const Text::CharMark mark =
        kind == jstr::JTextKind::kAny ? text.MarkBefore(start) : Text::CharMark{};
    return MakeString(
        text.Part(jstr::JCopyView(text.view().substr(mark.offset), start - mark.chars + 1,
                                  static_cast<int>(std::min(count, limit)), kind)));
}

// A new list of count elements from position start on; nil elements past the list's end.
Cell ListPart(Interpreter& lisp, Cell list, std::int32_t start, std::int64_t count,
              LocationId location) {
    if (count <= 0) return MakeNil();
    for (std::int32_t skipped = 0; skipped < start && list.carType == ctList; ++skipped) {
        list = lisp.CellCdr(list);
    }
    ListBuilder part(lisp, location);
    for (std::int64_t taken = 0; taken < count; ++taken) {
        part.Add(list.carType == ctList ? lisp.NextArg(list) : MakeNil());
    }
    return part.Finish();
}

void Subseq(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 3, call.args);
    Cell& cursor = call.args;
    const Cell sequence = call.lisp.EvalNextArgOfType(call.name, ctString | ctList, cursor);
    const ValueRoot kept(call.lisp.Roots(), sequence);
    const std::int32_t start = NextInteger(call, cursor);
    const Cell end = call.lisp.EvalNextArgOfType(call.name, ctInteger | ctNil, cursor);
    if (sequence.carType == ctString) {
        const std::int32_t stop = end.carType == ctNil ? sequence.carText.Chars() : end.carInt;
        call.result = TextPart(sequence.carText, start, Span(start, stop));
    } else {
        const std::int32_t stop =
            end.carType == ctNil ? call.lisp.ListLength(sequence) : end.carInt;
        call.result = ListPart(call.lisp, sequence, start, Span(start, stop), call.args.location);
    }
}

void Equal(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    const Cell a = call.lisp.EvalNextArg(cursor);
    const ValueRoot kept(call.lisp.Roots(), a);
    const Cell b = call.lisp.EvalNextArg(cursor);
    call.result = MakeTruth(ValuesEqual(call.lisp, a, b));
}

void Eq(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    constexpr int mask = ctNil | ctT | ctInteger;
    const Cell a = call.lisp.EvalNextArgOfType(call.name, mask, cursor);
    const Cell b = call.lisp.EvalNextArgOfType(call.name, mask, cursor);
    call.result = MakeTruth(ValuesEqual(call.lisp, a, b));
}

// The first element whose key (its first element when it is a list, else the element
// itself) equals the key given.
void Assoc(BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 2, 2, call.args);
    Cell& cursor = call.args;
    const Cell key = call.lisp.EvalNextArg(cursor);
    const ValueRoot kept(call.lisp.Roots(), key);
    Cell list = NextList(call, cursor);
    call.result = MakeNil();
    const int count = call.lisp.ListLength(list);
    for (int i = 0; i < count; ++i) {
        const Cell element = call.lisp.NextArg(list);
        if (ValuesEqual(call.lisp, call.lisp.CellCar(element), key)) {
            call.result = element;
            return;
        }
    }
}

void Progn(BuiltinCall& call) {
    call.result = call.lisp.EvalBody(call.args, 1, call.lisp.ListLength(call.args));
}

}  // namespace

std::vector<BuiltinRow> ListRows() {
    return {
        {"car", Car},       {"cdr", Cdr},     {"nth", Nth}, {"length", Length, TextLength},
        {"subseq", Subseq}, {"equal", Equal}, {"eq", Eq},   {"assoc", Assoc},
        {"progn", Progn},
    };
}

}  // namespace lisp
