#include "Automation.h"
#include "BuiltinRows.h"

namespace automation {

lisp::BuiltinTable AutomationBuiltins(AutomationContext& context) {
    lisp::BuiltinTable table;
    table.context = &context;
    for (auto rows :
         {KeyRows, MouseRows, WindowRows, TextRows, ProcessRows, MenuRows, FormRows, CellRows}) {
        for (const lisp::BuiltinRow& row : rows()) table.rows.push_back(row);
    }
    return table;
}

}  // namespace automation
