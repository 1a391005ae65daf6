#include "CoreArgs.h"

namespace lisp {

std::string NextText(BuiltinCall& call, Cell& cursor) {
    return call.lisp.EvalNextArgOfType(call.name, ctString, cursor).carText.str();
}

std::string NextTextOrNilName(BuiltinCall& call, Cell& cursor) {
    const Cell value = call.lisp.EvalNextArgOfType(call.name, ctString | ctNil, cursor);
    return value.carType == ctNil ? std::string("nil") : value.carText.str();
}

bool NextIsAbsentOrNil(BuiltinCall& call, const Cell& cursor) {
    return call.lisp.CellCar(cursor).carType == ctNil;
}

}  // namespace lisp
