#pragma once
// How much of the heap the process keeps from the system. glibc's allocator gives each thread
// that allocates concurrently an arena of its own and keeps what is freed in it for later; the
// pictures decoded on worker threads are freed on the main thread, so every scene change left
// megabytes of free pages behind in arenas that no thread asked for again (the window demo
// held 87 MiB for 31 MiB of live heap). Elsewhere than glibc both calls do nothing.
namespace nestling {

// At start, before any worker thread: at most two arenas, one for the main thread and one the
// workers share; and large blocks (pictures, surfaces, screenshots) mapped on their own, so that
// freeing one gives its pages back at once. glibc otherwise raises that threshold to the size of
// the largest block freed so far (a 4 MB screenshot), after which such blocks come from the
// arenas and their pages stay with the process until a scene change trims them.
void keep_heap_lean();

// Gives free pages back to the system: after a scene change has released the last scene's
// pictures and texts.
void return_free_heap();

}  // namespace nestling
