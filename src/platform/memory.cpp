#include "platform/memory.h"

#include <cstdlib>  // Says which C library this is.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nine::platform {

void HandBackLargeBlocks() {
#if defined(__GLIBC__)
  // The C library raises its threshold for a block of its own to the size of each such block that is freed,
  // up to 32 MB. A picture freed once would then make every later one of its size come from a thread's heap,
  // where the freed room stays with that thread: 50 MB or more across the unpacking threads. A fixed
  // threshold keeps them apart. The threads' heaps are fewer too, since most of what they ask for is now
  // mapped on its own.
  //
  // The price is that a block of this size or more which a frame asks for and frees again is mapped afresh,
  // and faulted in page by page, every frame: the driver's copy of the frame's triangles, up to about 340 kB,
  // is the one left. Half a megabyte would keep it in the heap, but takes Marbles' peak 3 to 5 MB higher,
  // and that is at the target already (docs/performance.md). So the game's own per-frame buffers
  // are kept from frame to frame instead.
  constexpr int kOwnBlockFrom = 128 << 10;  // Bytes: the library's own starting point.
  mallopt(M_MMAP_THRESHOLD, kOwnBlockFrom);
#endif
}

}  // namespace nine::platform
