#pragma once
// The command-line tool's own allocator setting, made once at start-up: it changes the whole process, so it
// belongs to the program and never to a library that the window programs link too.
#include <cstddef>

namespace tqtool {

/// For a process that loads a data set, saves it and exits: every allocation below 32 MiB comes from the
/// allocator's heap, which grows at once by `bytes` of memory hinted for 2 MiB pages and never gives it back,
/// so that a load's thousands of records and strings land on large pages too (a first touch of each 4 KiB
/// page is a costly trap on virtual machines; a resave of the largest data set takes about three times as
/// long without this), and memory freed is reused instead of taken fresh. Only with glibc on Linux.
void preferLargePagesForHeap(std::size_t bytes);

} // namespace tqtool
