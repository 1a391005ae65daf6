// The dry run's keyboard answers as VkKeyScanA and MapVirtualKeyA do under the US layout.
#include <gtest/gtest.h>

#include "UsLayout.h"

namespace {

TEST(UsLayoutTest, KeyScanOfCharacters) {
    const struct {
        char ch;
        int expected;
    } cases[] = {
        {'a', 0x41},    {'z', 0x5A},     {'A', 0x141},    {'0', 0x30},     {'9', 0x39},
        {'!', 0x131},   {'@', 0x132},    {'(', 0x139},    {')', 0x130},    {'^', 0x136},
        {'*', 0x138},   {';', 0xBA},     {':', 0x1BA},    {',', 0xBC},     {'<', 0x1BC},
        {'-', 0xBD},    {'_', 0x1BD},    {'.', 0xBE},     {'/', 0xBF},     {'?', 0x1BF},
        {'`', 0xC0},    {'~', 0x1C0},    {'[', 0xDB},     {'\\', 0xDC},    {'|', 0x1DC},
        {']', 0xDD},    {'\'', 0xDE},    {'"', 0x1DE},    {'=', 0xBB},     {'+', 0x1BB},
        {' ', 0x20},    {'\r', 0x0D},    {'\t', 0x09},    {'\b', 0x08},    {'\n', 0x20D},
        {'\x1B', 0x1B}, {'\x01', 0x241}, {'\x1A', 0x25A}, {'\x7F', 0x208}, {'\x82', -1},
        {'\xB1', -1},   {'\xFF', -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::UsKeyScan(c.ch), c.expected) << "char " << static_cast<int>(c.ch);
    }
}

TEST(UsLayoutTest, MapVirtualKeyByType) {
    const struct {
        int code;
        int type;
        int expected;
    } cases[] = {
        // Key code to scan code, as the extended keys are sent.
        {16, 0, 0x2A},
        {17, 0, 0x1D},
        {18, 0, 0x38},
        {37, 0, 0x4B},
        {38, 0, 0x48},
        {39, 0, 0x4D},
        {40, 0, 0x50},
        {45, 0, 0x52},
        {46, 0, 0x53},
        {33, 0, 0x49},
        {34, 0, 0x51},
        {35, 0, 0x4F},
        {36, 0, 0x47},
        {44, 0, 0x54},
        {111, 0, 0x35},
        {144, 0, 0x45},
        {3, 0, 0x46},
        {13, 0, 0x1C},
        {27, 0, 0x01},
        {112, 0, 0x3B},
        {'A', 0, 0x1E},
        {0xBA, 0, 0x27},
        {1, 0, 0},
        {2, 0, 0},
        // Scan code to key code, without and with left and right told apart.
        {0x1E, 1, 'A'},
        {0x2A, 1, 16},
        {0x36, 1, 16},
        {0x47, 1, 36},
        {0x1D, 1, 17},
        {0x2A, 3, 0xA0},
        {0x36, 3, 0xA1},
        {0x1D, 3, 0xA2},
        {0x38, 3, 0xA4},
        {0x1E, 3, 'A'},
        // Key code to its unshifted character.
        {'A', 2, 'A'},
        {'5', 2, '5'},
        {0xBA, 2, ';'},
        {0xDC, 2, '\\'},
        {0x60, 2, '0'},
        {0x6A, 2, '*'},
        {13, 2, '\r'},
        {32, 2, ' '},
        {16, 2, 0},
        // Unknown mapping type.
        {'A', 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::UsMapVirtualKey(c.code, c.type), c.expected)
            << "code " << c.code << " type " << c.type;
    }
}

}  // namespace
