#include "Mnemonic.h"

namespace gui {
namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

char MnemonicOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return UpperAscii(caption[i + 1]);
        ++i;  // "&&" stands for the character itself
    }
    return '\0';
}

bool IsMnemonic(const std::string& caption, char key) {
    return key != '\0' && MnemonicOf(caption) == UpperAscii(key);
}

}  // namespace gui
