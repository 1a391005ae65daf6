#include "CoreBuiltins.h"

#include "Lists.h"
#include "Numbers.h"
#include "StringStores.h"
#include "Strings.h"

namespace lisp {

BuiltinTable CoreBuiltins() {
    BuiltinTable table;
    for (auto rows : {NumberRows(), ListRows(), StringRows(), StringStoreRows()}) {
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    }
    return table;
}

}  // namespace lisp
