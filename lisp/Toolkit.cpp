// The toolkit every handler uses to walk and check its arguments.
#include "Interpreter.h"

namespace lisp {

namespace {

// Moves a cursor (value cell) on to the rest of its list.
void Advance(const Cell& listCell, Cell& cursor) {
    cursor.carType = listCell.cdrType;
    cursor.carInt = listCell.cdrInt;
    cursor.carText = listCell.cdrText;
}

}  // namespace

Cell Interpreter::CellCar(const Cell& v) const {
    Cell element = v.carType == ctList ? CellAt(v.carInt) : v;
    element.endMark = 0;
    element.cdrType = ctNil;
    return element;
}

Cell Interpreter::NextArg(Cell& cursor) const {
    Cell element = CellCar(cursor);
    if (cursor.carType == ctList) {
        Advance(CellAt(cursor.carInt), cursor);
    } else {
        cursor.carType = ctNil;
    }
    cursor.endMark = 0;
    cursor.cdrType = ctNil;
    return element;
}

Cell Interpreter::NthElement(int n, const Cell& v) const {
    Cell position = v;
    for (int step = 1; step < n; ++step) {
        if (position.carType == ctList) {
            Advance(CellAt(position.carInt), position);
        } else {
            position.carType = ctNil;
        }
    }
    return CellCar(position);
}

int Interpreter::NewCell(LocationId location) {
    if (heap_.WantsCollection()) Collect();
    const int index = heap_.Take();
    if (index == 0) Fail(location, {}, "使用できるセルがなくなりました", {});
    return index;
}

Cell& Interpreter::MutableCell(int index) {
    if (index < 1 || index > heap_.Used()) throw LispError("セルの番号が不正です");
    Cell& cell = heap_.Write(index);
    planner_.CellWritten(index);
    return cell;
}

void Interpreter::ReadGlobalVar(std::string_view name, Cell& out) {
    out = Cell();
    const int index = symbols_.Lookup(name);
    if (index == 0) return;
    CopyValueParts(out, symbols_.Slot(index));
}

void Interpreter::FailArgCount(std::string_view name, const Cell& cursor) const {
    Fail(cursor.location, name, "引数の数が不正です", PrintCell(cursor));
}

Cell Interpreter::EvalArgOfType(std::string_view name, int mask, const Cell& arg) {
    Cell value = Eval(arg);
    if ((mask & value.carType) == 0) {
        Fail(arg.location, name, "引数の属性が不正です", PrintCell(arg));
    }
    return value;
}

Cell Interpreter::CheckArgType(std::string_view name, int mask, const Cell& cell) const {
    RequireArgType(name, mask, cell);
    return cell;
}

void Interpreter::RequireArgType(std::string_view name, int mask, const Cell& cell) const {
    if ((mask & cell.carType) == 0) {
        Fail(cell.location, name, "引数の属性が不正です", PrintCell(cell));
    }
}

int Interpreter::CheckSymbolAttr(std::string_view name, const Cell& cell, int mask,
                                 int newAttribute) {
    const int index = LookupSymbolCell(cell);
    if (index == 0) {
        Fail(cell.location, name, "シンボルテーブルに登録がありません", cell.carText.view());
    }
    Symbol& symbol = symbols_.Slot(index);
    if ((mask & symbol.attribute) == 0) {
        Fail(cell.location, name, "シンボルの属性が不正です", symbol.name.view());
    }
    if (newAttribute != -1) symbol.attribute = newAttribute;
    return index;
}

void Interpreter::Fail(LocationId location, std::string_view routine, std::string_view message,
                       std::string_view detail) const {
    throw LispError(LocationText(location), routine, message, detail);
}

std::string_view Interpreter::LocationText(LocationId location) const {
    const auto& texts = reader_.locationTexts;
    if (location < 0 || static_cast<std::size_t>(location) >= texts.size()) return {};
    return texts[static_cast<std::size_t>(location)];
}

}  // namespace lisp
