// Texts: concat, string-upcase, string-downcase, trim, ltrim, rtrim, string-match,
// substitute-string, split-string, zenkaku-to-hankaku, hankaku-to-zenkaku.
#pragma once

#include <vector>

#include "Builtins.h"

namespace lisp {

std::vector<BuiltinRow> StringRows();

}  // namespace lisp
