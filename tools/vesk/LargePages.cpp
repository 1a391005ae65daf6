#include "LargePages.h"

#include <cstdint>
#include <cstdlib>  // also tells which C library this is

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace vesk {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kChunkHeader = 16;  // the C library's bookkeeping before each block

// Never used: it fills the heap up to the large page's boundary, so that the blocks after it
// start on the large page. Only its first bytes are ever touched. Volatile, or the compiler
// drops the unused block.
void* volatile filler = nullptr;

}  // namespace

void BackHeapWithLargePages() {
    // Blocks of a few megabytes stay in the heap's break area (the interpreter's tables among
    // them), and freeing never gives that area back, so the large page stays in use.
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);

    // Grow the break area past the next two boundaries while writing only at its ends: the
    // freed block rejoins the free top of the heap, which starts where it started.
    void* probe = std::malloc(3 * kLargePage);
    if (probe == nullptr) return;
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    const std::uintptr_t boundary = (start + kLargePage - 1) & ~(kLargePage - 1);
    // A page first touched in an untouched, advised range brings the whole large page in.
    if (madvise(reinterpret_cast<void*>(boundary), 2 * kLargePage, MADV_HUGEPAGE) != 0) return;
    if (boundary - start > kChunkHeader) filler = std::malloc(boundary - start - kChunkHeader);
}

#else

void BackHeapWithLargePages() {}

#endif

}  // namespace vesk
