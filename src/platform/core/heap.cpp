#include "platform/core/heap.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nestling {

void keep_heap_lean() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
    // Set, the thresholds stay where they are put (glibc's own default, 128 kB).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void return_free_heap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace nestling
