// shift-cell, set-cell, get-cell, get-row, get-rowcount and file-opendialog: the form's grid and
// the main window's open dialog as the script sees them.
#include "Automation.h"
#include "BuiltinRows.h"
#include "Desktop.h"
#include "InputBlock.h"
#include "Interpreter.h"

namespace automation {
namespace {

FormGrid& GridOf(lisp::BuiltinCall& call) {
    return call.Context<AutomationContext>().window.Grid();
}

void SelectRow(lisp::BuiltinCall& call, int row) {
    PlayerWindow& window = call.Context<AutomationContext>().window;
    window.Grid().row = row;
    window.GridChanged();
    call.result = lisp::MakeInteger(row);
}

void ShiftCell(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 0, 1, call.args);
    long long offset = 1;
    if (call.args.carType == lisp::ctList) offset = call.lisp.EvalNextInteger(call.name, call.args);
    SelectRow(call, ShiftedRow(GridOf(call), offset));
}

void SetCell(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 1, 2, call.args);
    const lisp::Cell text = call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args);
    int number = 1;
    if (call.args.carType == lisp::ctList) number = call.lisp.EvalNextInteger(call.name, call.args);
    FormGrid& grid = GridOf(call);
    const int row = NumberedRow(grid, number);
    grid.values[static_cast<std::size_t>(row)] = text.carText.str();
    SelectRow(call, row);
}

void GetCell(lisp::BuiltinCall& call) {
    call.lisp.CheckArgCount(call.name, 0, 1, call.args);
    const FormGrid& grid = GridOf(call);
    int number = grid.row + 1;
    if (call.args.carType == lisp::ctList) number = call.lisp.EvalNextInteger(call.name, call.args);
    call.result = number < 1 || number > grid.RowCount()
                      ? lisp::MakeNil()
                      : lisp::MakeString(grid.values[static_cast<std::size_t>(number) - 1]);
}

void GetRow(lisp::BuiltinCall& call) {
    call.result = lisp::MakeInteger(GridOf(call).row + 1);
}

void GetRowCount(lisp::BuiltinCall& call) {
    call.result = lisp::MakeInteger(GridOf(call).RowCount());
}

void FileOpenDialog(lisp::BuiltinCall& call) {
    const int count = call.lisp.ListLength(call.args);
    Desktop desktop = DesktopOf(call);
    lisp::InputBlockLifted lifted(desktop.host, desktop.player);
    OpenDialogRequest request;
    if (count >= 1) {
        request.initialDir =
            call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    }
    if (count >= 2) {
        request.filter =
            call.lisp.EvalNextArgOfType(call.name, lisp::ctString, call.args).carText.str();
    }
    const std::optional<std::string> path = desktop.window.OpenFileDialog(request);
    call.result = path ? lisp::MakeString(*path) : lisp::MakeNil();
}

}  // namespace

std::vector<lisp::BuiltinRow> CellRows() {
    return {
        {"shift-cell", ShiftCell},     {"set-cell", SetCell},
        {"get-cell", GetCell},         {"get-row", GetRow},
        {"get-rowcount", GetRowCount}, {"file-opendialog", FileOpenDialog},
    };
}

}  // namespace automation
