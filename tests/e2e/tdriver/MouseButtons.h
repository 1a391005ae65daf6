// mouse-down and mouse-up: a mouse button held for as long as the test needs, so that a program
// polling the button state (the recorder) can be waited for while it is down.
#pragma once

#include "Args.h"

namespace tdriver {

void RunMouseDown(const Args& args);  // X Y [--right]
void RunMouseUp(const Args& args);    // [--right]

}  // namespace tdriver
