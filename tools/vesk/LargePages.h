// Start-up memory for short runs: where first touching a page is dear, the heap's first
// megabytes on one large page instead of hundreds of small ones.
#pragma once

namespace vesk {

// Call once, first thing in main, before the heap holds anything the program keeps. Where
// large pages cannot be had (another C library, another system, the kernel declines) it
// changes nothing but the heap's tuning, and every allocation works as before.
void BackHeapWithLargePages();

}  // namespace vesk
