// Code page 932 holds some characters twice (the NEC and IBM extension rows repeat symbols and
// kanji of other rows). The platform's text services go through Unicode, where each pair is
// one character, and come back with one code of the pair: these functions give that code.
#pragma once

namespace jstr {

// The code the platform gives back for a double-byte character code (lead × 256 + trail);
// every other code is returned unchanged.
int JCanonicalCode(int code);

}  // namespace jstr
