// Applying an integer built-in's rule (Builtins.h) to values given one at a time: shared by
// the evaluation of arguments as written and by form plans.
#pragma once

#include <cstdint>

#include "Builtins.h"
#include "Cell.h"

namespace lisp {

// Integers wrap around modulo 2^32: the sum is made of unsigned values, whose overflow is
// defined, and converted back.
inline std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Folds the count values next() gives, or tests each adjacent pair and stops at the first
// failure, leaving the rest unasked. Gives the fold's integer, or 1 (holds) or 0 for a test.
template <typename Next>
std::int32_t RunIntegerRule(const IntegerRule& rule, int count, Next next) {
    std::int32_t value = next();
    if (rule.test == nullptr) {
        for (int i = 1; i < count; ++i) value = rule.combine(value, next());
        return value;
    }
    for (int i = 1; i < count; ++i) {
        const std::int32_t following = next();
        if (!rule.test(value, following)) return 0;
        value = following;
    }
    return 1;
}

// The value RunIntegerRule's result stands for: the integer, or t or nil.
inline Cell IntegerRuleValue(const IntegerRule& rule, std::int32_t result) {
    if (rule.test == nullptr) return MakeInteger(result);
    return result != 0 ? MakeT() : MakeNil();
}

}  // namespace lisp
