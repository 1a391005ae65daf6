#include "KeySequence.h"

#include <string_view>

#include "AnsiUpperCase.h"
#include "KeyNames.h"
#include "jString.h"

namespace automation {
namespace {

const char kSkipMessage[] = "Err:key 関数の指定が不正です。このキーはスキップします：";

// One element of a key text.
struct KeyElement {
    std::string name;
    int code = -1;
    bool press = true;
    bool release = true;
};

// Byte offset of the first "]" that is a character of its own (a trail byte 0x5D is not);
// npos when there is none.
std::size_t FindClosingBracket(const std::string& text) {
    for (const char* pos = text.c_str(); *pos != '\0';) {
        if (*pos == ']') return static_cast<std::size_t>(pos - text.c_str());
        jstr::JNextChar(pos);
    }
    return std::string::npos;
}

// "ALT++" presses only, "ALT--" releases only; other names are pressed and released whole.
void ApplyPressSuffix(KeyElement& element) {
    const std::string& name = element.name;
    if (name.size() < 2) return;
    const std::string_view suffix = std::string_view(name).substr(name.size() - 2);
    if (suffix != "++" && suffix != "--") return;
    const std::string stem = name.substr(0, name.size() - 2);
    for (const char* held : {"ALT", "CTRL", "SHIFT", "LCLICK", "RCLICK"}) {
        if (stem == held) {
            (suffix == "++" ? element.release : element.press) = false;
            element.name = stem;
            return;
        }
    }
}

// Takes the first element off text.
KeyElement TakeElement(host::Host& host, std::string& text) {
    KeyElement element;
    const std::size_t close = text[0] == '[' ? FindClosingBracket(text) : std::string::npos;
    if (close != std::string::npos) {
        element.name = text.substr(1, close - 1);
        text.erase(0, close + 1);
        ApplyPressSuffix(element);
        element.code = KeyNameToCode(host, element.name);
        return element;
    }
    const std::size_t length = jstr::JIsLeadChar(text.c_str()) ? 2 : 1;
    element.name = text.substr(0, length);
    element.code = host.ScanKey(text[0]) & 0xFF;
    text.erase(0, length);
    return element;
}

// The mouse button a name stands for inside a key text, if any.
bool MouseButtonOf(const std::string& name, host::MouseButton& button) {
    if (name == "LCLICK") {
        button = host::MouseButton::Left;
    } else if (name == "RCLICK") {
        button = host::MouseButton::Right;
    } else if (name == "MCLICK") {
        button = host::MouseButton::Middle;
    } else {
        return false;
    }
    return true;
}

void SendElement(host::Host& host, const KeyElement& element) {
    host::MouseButton button;
    const bool mouse = MouseButtonOf(element.name, button);
    if (element.press) {
        if (mouse) {
            host.SendMouseButton(button, true);
        } else {
            SendKeyEvent(host, element.code, false);
        }
    }
    if (element.release) {
        if (mouse) {
            host.SendMouseButton(button, false);
        } else {
            SendKeyEvent(host, element.code, true);
        }
    }
}

}  // namespace

void SendKeyEvent(host::Host& host, int code, bool up) {
    if (IsExtendedKeyCode(code)) {
        host.SendKey(code, !up, true, host.MapVirtualKeyCode(code, 0));
    } else {
        host.SendKey(code, !up, false, 0);
    }
}

void SendKeySequence(Desktop& desktop, const std::string& text) {
    std::string rest = AnsiUpperCase(text);
    while (!rest.empty()) {
        const KeyElement element = TakeElement(desktop.host, rest);
        if (element.code == -1) {
            ShowPlayerMessage(desktop, kSkipMessage + element.name);
            continue;
        }
        SendElement(desktop.host, element);
    }
}

int SingleKeyCode(host::Host& host, const std::string& text) {
    const std::string upper = jstr::JUpperCase(text);
    if (upper.empty()) return -1;
    const char* last = upper.c_str();
    for (const char* pos = last; jstr::JNextChar(pos) > 0 && *pos != '\0';) last = pos;
    if (upper[0] == '[' && *last == ']' && last != upper.c_str()) {
        return KeyNameToCode(host,
                             upper.substr(1, static_cast<std::size_t>(last - upper.c_str()) - 1));
    }
    return host.ScanKey(upper[0]) & 0xFF;
}

}  // namespace automation
