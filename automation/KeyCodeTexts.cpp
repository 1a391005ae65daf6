#include "KeyCodeTexts.h"

#include <utility>

namespace automation {

const std::string& KeyCodeTexts::Of(int code) const {
    static const std::string none;
    return code >= kFirstCode && code <= kLastCode ? texts_[static_cast<std::size_t>(code)] : none;
}

void KeyCodeTexts::Set(int code, std::string text) {
    if (code >= kFirstCode && code <= kLastCode) {
        texts_[static_cast<std::size_t>(code)] = std::move(text);
    }
}

}  // namespace automation
