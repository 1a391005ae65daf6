#include "KeySequence.h"

#include <string_view>

#include "AnsiUpperCase.h"
#include "JString.h"
#include "KeyNames.h"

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

// Walks a key text element by element. Where the next "]" lies is remembered, so a text of
// many "[" without a closing one is read in one pass, not once per character.
class KeyTextReader {
  public:
    explicit KeyTextReader(const std::string& text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    KeyElement Next(host::Host& host) {
        KeyElement element;
        const std::size_t close = text_[pos_] == '[' ? ClosingBracket() : std::string::npos;
        if (close != std::string::npos) {
            element.name = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            ApplyPressSuffix(element);
            element.code = KeyNameToCode(host, element.name);
            return element;
        }
        const std::size_t length = jstr::JIsLeadChar(text_.c_str() + pos_) ? 2 : 1;
        element.name = text_.substr(pos_, length);
        element.code = host.ScanKey(text_[pos_]) & 0xFF;
        pos_ += length;
        return element;
    }

  private:
    // Byte offset of the first "]" at or after the current element that is a character of its
    // own (a trail byte 0x5D is not); npos when there is none. Elements start on character
    // boundaries, so a "]" found from an earlier element is also the first from a later one.
    std::size_t ClosingBracket() {
        if (searched_ && (close_ == std::string::npos || close_ >= pos_)) return close_;
        searched_ = true;
        close_ = std::string::npos;
        for (const char* at = text_.c_str() + pos_; *at != '\0';) {
            if (*at == ']') {
                close_ = static_cast<std::size_t>(at - text_.c_str());
                break;
            }
            jstr::JNextChar(at);
        }
        return close_;
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    std::size_t close_ = std::string::npos;
    bool searched_ = false;
};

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
    const std::string upper = jstr::AnsiUpperCase(text);
    KeyTextReader reader(upper);
    while (!reader.AtEnd()) {
        const KeyElement element = reader.Next(desktop.host);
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
