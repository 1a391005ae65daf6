// The main window's size while idle: just the menu bar, 70 x 16 pixels, at the pointer or where
// a closed form leaves it.
#pragma once

namespace player {

constexpr int kIdleWidth = 70;
constexpr int kIdleHeight = 16;

}  // namespace player
