// Control ids of Penrik's window, by which the end-to-end tests find them.
#pragma once

namespace recorder {

constexpr int kMemoId = 101;
constexpr int kPanelId = 102;
constexpr int kQuitButtonId = 201;  // Button1
constexpr int kStopButtonId = 202;  // Button2

}  // namespace recorder
