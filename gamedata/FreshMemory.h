#pragma once
// Large buffers that a load or a save fills once. The first touch of each fresh 4 KiB page is a trap into the
// kernel, on virtual machines a costly one, and for the tens of megabytes of a large slot those traps cost
// more than the work itself; backed by 2 MiB pages the same memory takes one trap per 2 MiB.
#include <cstddef>
#include <vector>

namespace gamedata {

/// Below this a buffer is left alone: it cannot hold a whole 2 MiB page.
inline constexpr std::size_t kLargeBuffer = std::size_t{4} << 20;

/// Asks the system to back the whole 2 MiB pages inside [data, data + size) with large pages when they are
/// first touched (Linux: transparent huge pages in "madvise" mode). Only a hint: nothing changes where the
/// system has no such pages, and memory touched already stays as it is.
void preferLargePages(const void* data, std::size_t size);

/// Reserves room for `count` elements, the large-page hint given before any of it is touched.
template <class T, class A> void reserveFresh(std::vector<T, A>& v, std::size_t count) {
    if (count <= v.capacity()) return;
    v.reserve(count);
    if (count * sizeof(T) >= kLargeBuffer) preferLargePages(v.data(), v.capacity() * sizeof(T));
}

} // namespace gamedata
