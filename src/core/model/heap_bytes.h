#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/shared_text.h"

namespace brg {

// What the heap really gives for a request of `bytes`: the C library's
// allocator adds a size word and rounds each block to 16 bytes, 32 at the
// least. Counting blocks instead of requests keeps a sum of many small
// copies close to the memory they hold.
constexpr size_t heap_block(size_t bytes) {
  if (bytes == 0) return 0;
  const size_t block = (bytes + sizeof(size_t) + 15) & ~size_t(15);
  return block < 32 ? 32 : block;
}

// The heap block behind a text: short texts live inside the string itself;
// a longer one holds its capacity and the terminating zero.
inline size_t text_heap_bytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? heap_block(text.capacity() + 1) : 0;
}

// A shared text counts only where it is held alone: a saved copy of a
// record shares every text the record did not change, and letting the copy
// go frees none of those.
inline size_t text_heap_bytes(const SharedText& text) { return text.held_alone() ? heap_block(text.heap_bytes()) : 0; }

// The heap block behind a vector's elements (not what they own in turn).
template <class T>
size_t vector_heap_bytes(const std::vector<T>& items) {
  return heap_block(items.capacity() * sizeof(T));
}

}  // namespace brg
