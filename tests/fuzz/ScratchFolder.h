// The working folder of a fuzz target whose scripts use the file built-ins: a folder of its
// own, emptied before every run, so that what one run writes is all a run can read or remove.
#pragma once

namespace fuzz {

// Makes the folder the first time (and the current directory), empties it every time after.
void EnterEmptyScratchFolder();

}  // namespace fuzz
