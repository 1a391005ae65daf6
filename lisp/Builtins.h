// Built-in function groups: how a group plugs into the interpreter.
//
// How to add a built-in group
//   1. Write one short handler per function:   void Car(lisp::BuiltinCall& call);
//      The handler receives the name as written at the call, the argument cursor (unevaluated
//      arguments, `call.args`) and the result cell (`call.result`), which already holds t.
//      It checks the count with CheckArgCount before evaluating anything, then evaluates and
//      checks its arguments left to right (NextArg, EvalArgOfType, CheckArgType) and fills the
//      result. Errors are raised by throwing LispError (Interpreter::Fail builds the report).
//      For the fixed-signature groups (saOneString, saTwoStrings, saOneInteger, saTwoIntegers)
//      the interpreter has already checked the count and evaluated and type-checked the
//      arguments: they are in call.values[0] and call.values[1]. saOneValue has its count
//      checked (exactly 1) and saArithmetic at least one argument; nothing is evaluated for them.
//      Integer arithmetic (saArithmetic, and saTwoIntegers) is given as a rule instead of a
//      handler: IntegerFold(Add) folds the integer arguments left to right, IntegerTest(Less)
//      holds when the test holds for every adjacent pair (nil at the first failure, the rest
//      left unevaluated). The interpreter applies rules itself, which lets it evaluate a nest
//      of arithmetic without building value cells.
//   2. Return the rows from one function of the group:
//        lisp::BuiltinTable CoreBuiltins() {
//            return {{{"car", Car}, {"cdr", Cdr}, ...}};
//        }
//      Row names are the lower-case names of the registration lists (Registry.h and the
//      program's own, Embedding::names); the
//      attribute comes from there, so a row cannot land in the wrong group. A row naming an
//      unregistered name, or a name twice, is rejected when the interpreter is built.
//      A group that needs state of its own (the automation group: the player window, key
//      names, the player state) passes a pointer to it in BuiltinTable::context and reads it
//      back with call.Context<T>().
//   3. The program assembles the list: lisp::StandardBuiltinTables(player) (lisp/builtins/)
//      plus, in the player and vesk, the automation group's table, and hands it to the
//      Interpreter in its Embedding (automation::DesktopBuiltins does all of it).
// Dispatch finds the row by the exact name as written, so a call written in capitals reaches
// no row and keeps the default result t. A registered name whose row has not been supplied
// raises a LispError naming the function.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Cell.h"

namespace lisp {

class Interpreter;

struct BuiltinCall {
    Interpreter& lisp;
    std::string_view name;  // as written at the call; the routine name of argument errors
    // The call's own cursor over the unevaluated arguments: a handler advances it (NextArg,
    // EvalNextArg...) without a copy. Its location stays the call's.
    Cell& args;
    Cell& result;   // starts as t
    Cell* values;   // evaluated arguments of the fixed-signature groups
    void* context;  // the table's context pointer

    template <typename T>
    T& Context() const {
        return *static_cast<T*>(context);
    }
};

using BuiltinHandler = void (*)(BuiltinCall& call);

// An integer built-in's rule: exactly one of the two is set.
struct IntegerRule {
    std::int32_t (*combine)(std::int32_t, std::int32_t) = nullptr;
    bool (*test)(std::int32_t, std::int32_t) = nullptr;
    bool Empty() const { return combine == nullptr && test == nullptr; }
};

constexpr IntegerRule IntegerFold(std::int32_t (*combine)(std::int32_t, std::int32_t)) {
    return IntegerRule{combine, nullptr};
}
constexpr IntegerRule IntegerTest(bool (*test)(std::int32_t, std::int32_t)) {
    return IntegerRule{nullptr, test};
}

// What a built-in of one argument that evaluates it itself gives for a string value, when
// that is an integer of the string alone (length's character count): a planned nest of
// integer rules then reads it from a variable holding a string without calling the handler.
using StringMeasure = std::int32_t (*)(const Text& text);

// What a built-in of one argument that evaluates it itself gives when that is t or nil by the
// type of the value alone (not, numberp): a planned form then tests the value's type without
// calling the handler.
using TypeTest = bool (*)(std::int32_t type);

struct BuiltinRow {
    BuiltinRow(std::string_view rowName, BuiltinHandler rowHandler,
               StringMeasure rowMeasure = nullptr)
        : name(rowName), handler(rowHandler), measure(rowMeasure) {}
    BuiltinRow(std::string_view rowName, BuiltinHandler rowHandler, TypeTest rowTypeTest)
        : name(rowName), handler(rowHandler), typeTest(rowTypeTest) {}
    BuiltinRow(std::string_view rowName, IntegerRule rowRule) : name(rowName), rule(rowRule) {}

    std::string_view name;
    BuiltinHandler handler = nullptr;
    IntegerRule rule;                 // instead of a handler
    StringMeasure measure = nullptr;  // with the handler, which must give the same
    TypeTest typeTest = nullptr;      // the same
};

struct BuiltinTable {
    std::vector<BuiltinRow> rows;
    void* context = nullptr;
};

using BuiltinTables = std::vector<BuiltinTable>;

}  // namespace lisp
