// settle: waits until a window stops changing, so that a screenshot or a step on a freshly shown
// dialog sees it filled and painted.
#pragma once

#include "Args.h"

namespace tdriver {

// TITLE [--ms N] [--timeout MS]: returns once the window's rectangle, its controls (their
// count, places and visibility), its pixels on the screen and its pending repaints have all
// stayed the same for N ms (default 300); fails when that does not happen within the timeout.
// A blinking caret changes the pixels about every 500 ms, so N stays well below that.
void RunSettle(const Args& args);

}  // namespace tdriver
