// The working folder of a fuzz target whose scripts use the file built-ins: a folder of its
// own under $TMPDIR (or /tmp), emptied before every run, so that what one run writes is all a
// run can read or remove. A run that crashes leaves it behind: scripts/fuzz.sh gives each
// campaign a TMPDIR of its own and removes it.
#pragma once

namespace fuzz {

// Makes the folder the first time (and the current directory), empties it every time after.
void EnterEmptyScratchFolder();

}  // namespace fuzz
