#include "TrayIcon.h"

#include <shellapi.h>

namespace gui {
namespace {

// The first version of the record: the form every Windows release accepts.
NOTIFYICONDATAA Record(HWND owner, UINT id) {
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = owner;
    data.uID = id;
    return data;
}

}  // namespace

TrayIcon::TrayIcon(HWND owner, UINT id, UINT callbackMessage)
    : owner_(owner), id_(id), callbackMessage_(callbackMessage) {}

TrayIcon::~TrayIcon() {
    remove();
}

bool TrayIcon::add(HICON icon, const std::string& tip) {
    NOTIFYICONDATAA data = Record(owner_, id_);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage_;
    data.hIcon = icon;
    lstrcpynA(data.szTip, tip.c_str(), 64);
    shown_ = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
    return shown_;
}

bool TrayIcon::remove() {
    if (!shown_) return false;
    NOTIFYICONDATAA data = Record(owner_, id_);
    shown_ = false;
    return Shell_NotifyIconA(NIM_DELETE, &data) != FALSE;
}

}  // namespace gui
