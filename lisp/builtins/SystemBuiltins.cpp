#include "SystemBuiltins.h"

namespace lisp {

BuiltinTable SystemBuiltins(session::PlayerState& player) {
    BuiltinTable table;
    table.context = &player;
    for (auto rows : {FileRows, IniFileRows, DateRows, FormatRows, DialogRows, MiscRows}) {
        const std::vector<BuiltinRow> part = rows();
        table.rows.insert(table.rows.end(), part.begin(), part.end());
    }
    return table;
}

}  // namespace lisp
