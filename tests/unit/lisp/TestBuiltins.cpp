#include "TestBuiltins.h"

#include "Interpreter.h"

namespace lisp_test {

namespace {

template <int Sign>
void Sum(lisp::BuiltinCall& call) {
    std::int64_t total = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    while (call.args.carType == lisp::ctList) {
        total += Sign * call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    }
    call.result = lisp::MakeInteger(static_cast<std::int32_t>(total));
}

template <bool Less>
void Compare(lisp::BuiltinCall& call) {
    const auto a = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    const auto b = call.lisp.EvalNextArgOfType(call.name, lisp::ctInteger, call.args).carInt;
    call.result = (Less ? a < b : a > b) ? lisp::MakeT() : lisp::MakeNil();
}

void Quit(lisp::BuiltinCall& call) {
    call.result.carType = lisp::ctQuit;
}

void LoadString(lisp::BuiltinCall& call) {
    call.lisp.LoadString(call.values[0].carText.str());
}

}  // namespace

lisp::BuiltinTable TestBuiltins() {
    return {{{"+", Sum<1>},
             {"-", Sum<-1>},
             {"<", Compare<true>},
             {">", Compare<false>},
             {"quit", Quit},
             {"load-string", LoadString}}};
}

}  // namespace lisp_test
