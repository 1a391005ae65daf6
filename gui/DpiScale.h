// Lengths on a screen of one resolution as they are on another: a window moved to a screen of
// another DPI keeps its look. Portable, so that it is tested natively.
#pragma once

namespace gui {

// The standard resolution that pixel sizes in the programs' layouts are given for.
inline constexpr int kStandardDpi = 96;

// length pixels at fromDpi as pixels at toDpi, rounded to the nearest (halves away from zero,
// as MulDiv does); a DPI of 0 or below leaves the length as it is.
int DpiScaled(int length, int toDpi, int fromDpi);

}  // namespace gui
