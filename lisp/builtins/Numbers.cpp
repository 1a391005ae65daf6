#include "Numbers.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "Conversion.h"
#include "CoreArgs.h"
#include "IntegerRules.h"
#include "JString.h"

namespace lisp {

namespace {

constexpr std::int32_t kMinInteger = std::numeric_limits<std::int32_t>::min();

// Integers wrap around modulo 2^32: the arithmetic is done on unsigned values, whose
// overflow is defined, and converted back.
std::int32_t Wrap(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

std::int32_t Add(std::int32_t a, std::int32_t b) {
    return WrappingSum(a, b);
}

std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

void CheckDivisor(std::int32_t divisor) {
    if (divisor == 0) throw LispError::Platform("0 による除算");
}

std::int32_t Divide(std::int32_t a, std::int32_t b) {
    CheckDivisor(b);
    if (a == kMinInteger && b == -1) throw LispError::Platform("整数のｵｰﾊﾞｰﾌﾛｰ");
    return a / b;
}

// The remainder of truncated division; −2147483648 mod −1 is 0 (the quotient's overflow
// does not touch the remainder).
std::int32_t Remainder(std::int32_t a, std::int32_t b) {
    CheckDivisor(b);
    if (b == -1) return 0;
    return a % b;
}

bool Equal(std::int32_t a, std::int32_t b) {
    return a == b;
}
bool NotEqual(std::int32_t a, std::int32_t b) {
    return a != b;
}
bool Less(std::int32_t a, std::int32_t b) {
    return a < b;
}
bool Greater(std::int32_t a, std::int32_t b) {
    return a > b;
}
bool LessOrEqual(std::int32_t a, std::int32_t b) {
    return a <= b;
}
bool GreaterOrEqual(std::int32_t a, std::int32_t b) {
    return a >= b;
}

// 0 ≤ r < n; for a negative n the mirror image n < r ≤ 0, and 0 for n = 0.
void Random(BuiltinCall& call) {
    const std::int32_t n = call.values[0].carInt;
    std::int32_t r = 0;
    if (n > 0) {
        r = std::uniform_int_distribution<std::int32_t>(0, n - 1)(call.lisp.RandomGenerator());
    } else if (n < 0) {
        r = std::uniform_int_distribution<std::int32_t>(n + 1, 0)(call.lisp.RandomGenerator());
    }
    call.result = MakeInteger(r);
}

void IntegerToString(BuiltinCall& call) {
    call.result = MakeString(std::to_string(call.values[0].carInt));
}

void StringToInteger(BuiltinCall& call) {
    call.result = MakeInteger(StrToInt(call.values[0].carText.view()));
}

void CharCode(BuiltinCall& call) {
    const std::string text = call.values[0].carText.str();
    call.result = jstr::JLength(text) <= 1 ? MakeInteger(jstr::JCharCode(text)) : MakeNil();
}

void CodeChar(BuiltinCall& call) {
    const auto byte = static_cast<char>(static_cast<std::uint32_t>(call.values[0].carInt) & 0xFF);
    call.result = MakeString(std::string(1, byte));
}

void EvalValue(BuiltinCall& call) {
    Cell& cursor = call.args;
    const Cell value = call.lisp.EvalNextArg(cursor);
    const ValueRoot kept(call.lisp.Roots(), value);
    call.result = call.lisp.Eval(value);
}

template <TypeTest test>
void Predicate(BuiltinCall& call) {
    Cell& cursor = call.args;
    call.result = MakeTruth(test(call.lisp.EvalNextArg(cursor).carType));
}

bool IsAtom(std::int32_t type) {
    return type != ctList;
}
bool IsNumber(std::int32_t type) {
    return type == ctInteger;
}
bool IsString(std::int32_t type) {
    return type == ctString;
}
// `not` is nil only for t itself: every other value, 0 and texts included, gives t.
bool IsNotT(std::int32_t type) {
    return type != ctT;
}

}  // namespace

std::vector<BuiltinRow> NumberRows() {
    return {
        {"+", IntegerFold(Add)},
        {"-", IntegerFold(Subtract)},
        {"*", IntegerFold(Multiply)},
        {"/", IntegerFold(Divide)},
        {"mod", IntegerFold(Remainder)},
        {"=", IntegerTest(Equal)},
        {"/=", IntegerTest(NotEqual)},
        {"<", IntegerTest(Less)},
        {">", IntegerTest(Greater)},
        {"<=", IntegerTest(LessOrEqual)},
        {">=", IntegerTest(GreaterOrEqual)},
        {"random", Random},
        {"integer-to-string", IntegerToString},
        {"string-to-integer", StringToInteger},
        {"char-code", CharCode},
        {"code-char", CodeChar},
        {"eval", EvalValue},
        {"atomp", Predicate<IsAtom>, IsAtom},
        {"numberp", Predicate<IsNumber>, IsNumber},
        {"stringp", Predicate<IsString>, IsString},
        {"not", Predicate<IsNotT>, IsNotT},
    };
}

}  // namespace lisp
