#include "ClipboardOwner.h"

namespace host {

ClipboardOwner::ClipboardOwner()
    : thread_(
          [this] {
              window_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
          },
          [this] {
              if (window_) DestroyWindow(window_);
          }) {}

}  // namespace host
