#include "HeapTuning.h"

#include "gamedata/FreshMemory.h"

#include <cstdint>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tqtool {

void preferLargePagesForHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__)
    constexpr int kLargestFromHeap = 32 << 20; // the most glibc lets the heap serve
    constexpr std::uintptr_t kPage = std::uintptr_t{2} << 20;
    if (bytes < gamedata::kLargeBuffer || bytes > (std::size_t{256} << 20)) return; // the pads are ints
    ::mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    ::mallopt(M_TOP_PAD, static_cast<int>(bytes));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    // One allocation makes the heap grow by it and the pad; freed, it stays in the heap, untouched.
    void* grown = ::malloc(bytes / 4);
    if (!grown) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(grown);
    const std::uintptr_t grownEnd = begin + ::malloc_usable_size(grown);
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    ::free(grown);
    // Only when the allocation came from the heap just grown (a sanitizer's allocator has its own).
    if (end == static_cast<std::uintptr_t>(-1) || end <= begin || end - begin > 2 * bytes) return;
    gamedata::preferLargePages(reinterpret_cast<const void*>(begin), end - begin);
    // A 2 MiB page touched before the hint stays on small pages for good. The allocator marked the end of
    // `grown` before the hint could be given; that page is free memory now and is handed back, so that its
    // next touch takes a large page.
    const std::uintptr_t mark = grownEnd & ~(kPage - 1);
    if (mark > begin && mark + kPage <= end) ::madvise(reinterpret_cast<void*>(mark), kPage, MADV_DONTNEED);
    // The memory before the first 2 MiB boundary shares its page with what the process allocated at start,
    // touched before the hint too: a block that stays allocated fills it, so that the records start on the
    // boundary. Free memory begins where `grown` began.
    const std::uintptr_t boundary = (begin + kPage - 1) & ~(kPage - 1);
    static void* filler = nullptr; // kept, and reachable, for the life of the process
    if (boundary > begin && !filler) {
        filler = ::malloc(boundary - begin + 2 * sizeof(std::size_t));
        if (reinterpret_cast<std::uintptr_t>(filler) != begin) { // served from elsewhere: it fills nothing
            ::free(filler);
            filler = nullptr;
        }
    }
#else
    (void)bytes;
#endif
}

} // namespace tqtool
