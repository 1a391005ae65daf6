#include "UsLayout.h"

#include <cstring>

namespace host {
namespace {

constexpr int kShift = 0x100;
constexpr int kCtrl = 0x200;

struct KeyChar {
    char base;
    char shifted;
    int vk;
};

// The printable keys besides letters, digits and space.
constexpr KeyChar kSymbolKeys[] = {
    {'`', '~', 0xC0}, {'-', '_', 0xBD},  {'=', '+', 0xBB}, {'[', '{', 0xDB},
    {']', '}', 0xDD}, {'\\', '|', 0xDC}, {';', ':', 0xBA}, {'\'', '"', 0xDE},
    {',', '<', 0xBC}, {'.', '>', 0xBE},  {'/', '?', 0xBF},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";  // index = the digit key's own digit

// Control characters typed with keys of their own or with Ctrl (and Shift) held.
int ControlKeyScan(unsigned char ch) {
    switch (ch) {
        case 0x00:
            return kCtrl | kShift | '2';
        case 0x03:
            return 0x03;  // VK_CANCEL
        case 0x08:
            return 0x08;  // VK_BACK
        case 0x09:
            return 0x09;  // VK_TAB
        case 0x0A:
            return kCtrl | 0x0D;
        case 0x0D:
            return 0x0D;  // VK_RETURN
        case 0x1B:
            return 0x1B;  // VK_ESCAPE
        case 0x1C:
            return kCtrl | 0xDC;
        case 0x1D:
            return kCtrl | 0xDD;
        case 0x1E:
            return kCtrl | kShift | '6';
        case 0x1F:
            return kCtrl | kShift | 0xBD;
        case 0x7F:
            return kCtrl | 0x08;
        default:
            return kCtrl | ('A' + ch - 1);  // Ctrl+A .. Ctrl+Z
    }
}

struct ScanEntry {
    int vk;
    int scan;
};

// Set-1 scan codes of the US keyboard. Where several keys share a scan code the first entry is
// the one a scan code maps back to.
constexpr ScanEntry kScanCodes[] = {
    {0x1B, 0x01},
    {'1', 0x02},
    {'2', 0x03},
    {'3', 0x04},
    {'4', 0x05},
    {'5', 0x06},
    {'6', 0x07},
    {'7', 0x08},
    {'8', 0x09},
    {'9', 0x0A},
    {'0', 0x0B},
    {0xBD, 0x0C},
    {0xBB, 0x0D},
    {0x08, 0x0E},
    {0x09, 0x0F},
    {'Q', 0x10},
    {'W', 0x11},
    {'E', 0x12},
    {'R', 0x13},
    {'T', 0x14},
    {'Y', 0x15},
    {'U', 0x16},
    {'I', 0x17},
    {'O', 0x18},
    {'P', 0x19},
    {0xDB, 0x1A},
    {0xDD, 0x1B},
    {0x0D, 0x1C},
    {0x11, 0x1D},
    {'A', 0x1E},
    {'S', 0x1F},
    {'D', 0x20},
    {'F', 0x21},
    {'G', 0x22},
    {'H', 0x23},
    {'J', 0x24},
    {'K', 0x25},
    {'L', 0x26},
    {0xBA, 0x27},
    {0xDE, 0x28},
    {0xC0, 0x29},
    {0x10, 0x2A},
    {0xDC, 0x2B},
    {'Z', 0x2C},
    {'X', 0x2D},
    {'C', 0x2E},
    {'V', 0x2F},
    {'B', 0x30},
    {'N', 0x31},
    {'M', 0x32},
    {0xBC, 0x33},
    {0xBE, 0x34},
    {0xBF, 0x35},
    {0xA1, 0x36},
    {0x6A, 0x37},
    {0x12, 0x38},
    {0x20, 0x39},
    {0x14, 0x3A},
    {0x70, 0x3B},
    {0x71, 0x3C},
    {0x72, 0x3D},
    {0x73, 0x3E},
    {0x74, 0x3F},
    {0x75, 0x40},
    {0x76, 0x41},
    {0x77, 0x42},
    {0x78, 0x43},
    {0x79, 0x44},
    {0x90, 0x45},
    {0x91, 0x46},
    {0x24, 0x47},
    {0x26, 0x48},
    {0x21, 0x49},
    {0x6D, 0x4A},
    {0x25, 0x4B},
    {0x0C, 0x4C},
    {0x27, 0x4D},
    {0x6B, 0x4E},
    {0x23, 0x4F},
    {0x28, 0x50},
    {0x22, 0x51},
    {0x2D, 0x52},
    {0x2E, 0x53},
    {0x2C, 0x54},
    {0xE2, 0x56},
    {0x7A, 0x57},
    {0x7B, 0x58},
    {0x5B, 0x5B},
    {0x5C, 0x5C},
    {0x5D, 0x5D},
    // Keys that share a scan code with one above.
    {0xA0, 0x2A},
    {0xA2, 0x1D},
    {0xA3, 0x1D},
    {0xA4, 0x38},
    {0xA5, 0x38},
    {0x67, 0x47},
    {0x68, 0x48},
    {0x69, 0x49},
    {0x64, 0x4B},
    {0x65, 0x4C},
    {0x66, 0x4D},
    {0x61, 0x4F},
    {0x62, 0x50},
    {0x63, 0x51},
    {0x60, 0x52},
    {0x6E, 0x53},
    {0x6F, 0x35},
    {0x03, 0x46},
    // F13 to F24.
    {0x7C, 0x64},
    {0x7D, 0x65},
    {0x7E, 0x66},
    {0x7F, 0x67},
    {0x80, 0x68},
    {0x81, 0x69},
    {0x82, 0x6A},
    {0x83, 0x6B},
    {0x84, 0x6C},
    {0x85, 0x6D},
    {0x86, 0x6E},
    {0x87, 0x76},
};

int VkToScan(int vk) {
    for (const auto& entry : kScanCodes) {
        if (entry.vk == vk) return entry.scan;
    }
    return 0;
}

int ScanToVk(int scan) {
    for (const auto& entry : kScanCodes) {
        if (entry.scan == scan) return entry.vk;
    }
    return 0;
}

// Type 1 does not tell left from right; type 3 does for the modifier keys.
int ScanToGenericVk(int scan) {
    const int vk = ScanToVk(scan);
    return vk == 0xA1 ? 0x10 : vk;
}

int ScanToSidedVk(int scan) {
    switch (scan) {
        case 0x2A:
            return 0xA0;
        case 0x36:
            return 0xA1;
        case 0x1D:
            return 0xA2;
        case 0x38:
            return 0xA4;
        default:
            return ScanToVk(scan);
    }
}

int VkToChar(int vk) {
    if (vk >= 'A' && vk <= 'Z') return vk;
    if (vk >= 0x60 && vk <= 0x69) return '0' + (vk - 0x60);  // numeric keypad digits
    constexpr struct {
        int vk;
        char ch;
    } kPadAndControlChars[] = {{0x6A, '*'},  {0x6B, '+'},  {0x6D, '-'},  {0x6E, '.'},
                               {0x6F, '/'},  {0x08, '\b'}, {0x09, '\t'}, {0x0D, '\r'},
                               {0x1B, 0x1B}, {0x03, 0x03}};
    for (const auto& entry : kPadAndControlChars) {
        if (entry.vk == vk) return entry.ch;
    }
    for (int ch = 0x20; ch < 0x7F; ++ch) {
        if (UsKeyScan(static_cast<char>(ch)) == vk) return ch;
    }
    return 0;
}

}  // namespace

int UsKeyScan(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 'a' && byte <= 'z') return byte - 'a' + 'A';
    if (byte >= 'A' && byte <= 'Z') return kShift | byte;
    if ((byte >= '0' && byte <= '9') || byte == ' ') return byte;
    if (byte < 0x20 || byte == 0x7F) return ControlKeyScan(byte);
    if (byte >= 0x80) return -1;
    if (const char* digit = std::strchr(kShiftedDigits, ch)) {
        return kShift | ('0' + static_cast<int>(digit - kShiftedDigits));
    }
    for (const auto& key : kSymbolKeys) {
        if (key.base == ch) return key.vk;
        if (key.shifted == ch) return kShift | key.vk;
    }
    return -1;
}

int UsMapVirtualKey(int code, int mapType) {
    switch (mapType) {
        case 0:
            return VkToScan(code);
        case 1:
            return ScanToGenericVk(code);
        case 2:
            return VkToChar(code);
        case 3:
            return ScanToSidedVk(code);
        default:
            return 0;
    }
}

}  // namespace host
