#include "cli/huge_page_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace brg {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

// How far the heap grows at once. Only address space: pages are taken
// when they are first touched, so the resident size does not change.
constexpr size_t kHeapStretch = size_t(256) << 20;
// Small enough to come from the heap, not from a mapping of its own.
constexpr size_t kProbeSize = 64 * 1024;
// A fresh heap holds about 132 KiB before it first grows.
constexpr int kMaxProbes = 16;

}  // namespace

void prefer_huge_pages_for_heap() {
  // Each time malloc extends the heap it reserves this much beyond the
  // request, and a heap that shrank would give the advice back (its end is
  // a new mapping when it grows again), so it is never trimmed.
  if (mallopt(M_TOP_PAD, int(kHeapStretch)) == 0) return;
  mallopt(M_TRIM_THRESHOLD, int(kHeapStretch));
  // The heap grows (by the stretch) once what it holds is used up: small
  // blocks are taken until it does, then given back.
  char* before = static_cast<char*>(sbrk(0));
  void* probes[kMaxProbes];
  int taken = 0;
  char* after = before;
  while (after == before && taken < kMaxProbes) {
    probes[taken++] = std::malloc(kProbeSize);
    after = static_cast<char*>(sbrk(0));
  }
  if (before != reinterpret_cast<char*>(-1) && after > before) {
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(before) + page - 1) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(after) & ~(page - 1);
    // Refused where huge pages are off or unknown: then nothing changes.
    if (end > start) (void)madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  }
  for (int i = 0; i < taken; ++i) std::free(probes[i]);
}

#else

void prefer_huge_pages_for_heap() {}

#endif

}  // namespace brg
