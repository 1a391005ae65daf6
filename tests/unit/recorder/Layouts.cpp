#include "Layouts.h"

#include "UsLayout.h"

namespace recorder_test {
namespace {

constexpr int kShift = 0x100;

struct KeyOf {
    char ch;
    int scan;
};

// Punctuation of the JIS keyboard; letters and digits sit where the US layout has them.
constexpr KeyOf kJp106Punctuation[] = {
    {':', 0xBA}, {';', 0xBB},          {',', 0xBC},          {'-', 0xBD},          {'.', 0xBE},
    {'/', 0xBF}, {'@', 0xC0},          {'[', 0xDB},          {'\\', 0xE2},         {']', 0xDD},
    {'^', 0xDE}, {'_', kShift | 0xE2}, {'(', kShift | 0x38}, {')', kShift | 0x39},
};

}  // namespace

int UsScan(char ch) {
    return host::UsKeyScan(ch);
}

int Jp106Scan(char ch) {
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) return host::UsKeyScan(ch);
    for (const KeyOf& key : kJp106Punctuation) {
        if (key.ch == ch) return key.scan;
    }
    return -1;
}

}  // namespace recorder_test
