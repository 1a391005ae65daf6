// The clipboard's text (CF_TEXT: Shift-JIS bytes).
#include <cstring>

#include "Win32Host.h"

namespace host {
namespace {

constexpr int kOpenAttempts = 10;  // another program may hold the clipboard for a moment
constexpr DWORD kOpenRetryMs = 10;

// Copies text, up to its first NUL as CF_TEXT holds it, into a movable global block.
HGLOBAL CopyToGlobal(const std::string& text) {
    const std::size_t length = std::strlen(text.c_str());
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, length + 1);
    if (block == nullptr) return nullptr;
    void* target = GlobalLock(block);
    if (target == nullptr) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(target, text.c_str(), length + 1);
    GlobalUnlock(block);
    return block;
}

}  // namespace

Win32Host::~Win32Host() = default;

// The clipboard is opened with a window of our own: with no owner, EmptyClipboard would leave the
// clipboard ownerless and SetClipboardData would then fail.
bool Win32Host::OpenClipboardForUs() {
    if (!clipboardOwner_) clipboardOwner_ = std::make_unique<ClipboardOwner>();
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(clipboardOwner_->Window())) return true;
        ::Sleep(kOpenRetryMs);
    }
    return false;
}

bool Win32Host::SetClipboardText(const std::string& text) {
    if (!OpenClipboardForUs()) return false;
    EmptyClipboard();
    HGLOBAL block = CopyToGlobal(text);
    const bool stored = block != nullptr && SetClipboardData(CF_TEXT, block) != nullptr;
    if (block != nullptr && !stored) GlobalFree(block);
    CloseClipboard();
    return stored;
}

std::string Win32Host::ClipboardText() {
    if (!OpenClipboardForUs()) return std::string();
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace host
