#include "VeskDesktop.h"

namespace vesk {

VeskDesktop::VeskDesktop(host::Host& host) : host_(host), window_(host), builtins_(host, window_) {}

VeskDesktop::~VeskDesktop() {
    host_.ReleaseAllInput();
}

lisp::BuiltinTables VeskDesktop::BuiltinTables() {
    return builtins_.Tables();
}

}  // namespace vesk
