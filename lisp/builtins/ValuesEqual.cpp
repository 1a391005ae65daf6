#include "ValuesEqual.h"

#include "JString.h"

namespace lisp {

namespace {

// The printed form of a value on its own, whatever cdr part the cell carries.
std::string PrintedValue(const Interpreter& lisp, const Cell& value) {
    Cell alone = value;
    alone.endMark = 0;
    alone.cdrType = ctNil;
    return lisp.PrintCell(alone);
}

}  // namespace

bool ValuesEqual(const Interpreter& lisp, const Cell& a, const Cell& b) {
    if (a.carType != b.carType) return false;
    switch (a.carType) {
        case ctInteger:
            return a.carInt == b.carInt;
        case ctString:
            return a.carText == b.carText;
        case ctList:
            return PrintedValue(lisp, a) == PrintedValue(lisp, b);
        case ctSymbol:
            return jstr::JLowerCase(a.carText.str()) == jstr::JLowerCase(b.carText.str());
        default:
            return true;
    }
}

}  // namespace lisp
