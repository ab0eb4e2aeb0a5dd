#include "gamedata/FreshMemory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace gamedata {

void preferLargePages(const void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kPage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (begin + size) & ~(kPage - 1);
    // Only the range the buffer owns whole: a page shared with its neighbours keeps their setting.
    if (size < kPage || last <= first) return;
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void preferLargePagesForHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__)
    constexpr int kLargestFromHeap = 32 << 20; // the most glibc lets the heap serve
    if (bytes < kLargeBuffer || bytes > (std::size_t{256} << 20)) return; // the pads are ints
    ::mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    ::mallopt(M_TOP_PAD, static_cast<int>(bytes));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    // One allocation makes the heap grow by it and the pad; freed, it stays in the heap, untouched.
    void* grown = ::malloc(bytes / 4);
    if (!grown) return;
    const auto* end = static_cast<const char*>(::sbrk(0));
    const auto* from = static_cast<const char*>(grown);
    // Only when the allocation came from the heap just grown (a sanitizer's allocator has its own).
    if (end != reinterpret_cast<const char*>(-1) && end > from && static_cast<std::size_t>(end - from) <= 2 * bytes)
        preferLargePages(from, static_cast<std::size_t>(end - from));
    ::free(grown);
#else
    (void)bytes;
#endif
}

} // namespace gamedata
