// Which virtual-key codes the recorder watches, and the code a hook's left or right modifier
// stands for.
#pragma once

namespace recorder {

// The watched code that virtualKey is recorded as: the left and right Shift, Ctrl and Alt
// (160 to 165) as Shift, Ctrl and Alt; 0 for a code that is never recorded.
int WatchedCodeOf(int virtualKey);

}  // namespace recorder
