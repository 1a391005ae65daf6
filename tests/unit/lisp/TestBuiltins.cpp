#include "TestBuiltins.h"

#include "Interpreter.h"

namespace lisp_test {

namespace {

std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Multiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
bool Less(std::int32_t a, std::int32_t b) {
    return a < b;
}
bool Greater(std::int32_t a, std::int32_t b) {
    return a > b;
}

bool IsNotT(std::int32_t type) {
    return type != lisp::ctT;
}
void Not(lisp::BuiltinCall& call) {
    call.result = lisp::MakeTruth(IsNotT(call.lisp.EvalNextArg(call.args).carType));
}

void Quit(lisp::BuiltinCall& call) {
    call.result.carType = lisp::ctQuit;
}

void LoadString(lisp::BuiltinCall& call) {
    call.lisp.LoadString(call.values[0].carText.str());
}

}  // namespace

lisp::BuiltinTable TestBuiltins() {
    return {{{"+", lisp::IntegerFold(Add)},
             {"-", lisp::IntegerFold(Subtract)},
             {"*", lisp::IntegerFold(Multiply)},
             {"<", lisp::IntegerTest(Less)},
             {">", lisp::IntegerTest(Greater)},
             {"not", Not, IsNotT},
             {"quit", Quit},
             {"load-string", LoadString}}};
}

}  // namespace lisp_test
