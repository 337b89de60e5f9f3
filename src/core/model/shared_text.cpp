#include "core/model/shared_text.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

namespace brg {
namespace {

thread_local TextPool* current_pool = nullptr;

// A store's size and alignment: a block finds its store by rounding its
// address down.
constexpr size_t kStoreSize = size_t(64) << 10;
// Longer texts are rare and take a heap block of their own.
constexpr size_t kLongestStored = kStoreSize / 16;

constexpr size_t round_up(size_t bytes, size_t to) { return (bytes + to - 1) & ~(to - 1); }

// Cheap on purpose: the length and three bytes spread a load's texts well
// enough over the table, and a miss costs only a copy.
size_t slot_of(std::string_view bytes, size_t slots) {
  const size_t n = bytes.size();
  const auto byte = [&](size_t i) { return size_t(static_cast<unsigned char>(bytes[i])); };
  size_t h = n * 0x9E3779B1u;
  h ^= byte(0) * 0x85EBCA77u;
  h ^= byte(n / 2) * 0xC2B2AE3Du;
  h ^= byte(n - 1) * 0x27D4EB2Fu;
  h ^= h >> 15;
  return h & (slots - 1);
}

}  // namespace

SharedText::SharedText(std::string_view text) {
  if (text.empty()) return;
  if (current_pool)
    *this = current_pool->make(text);
  else
    block_ = allocate(text);
}

SharedText::Block* SharedText::allocate(std::string_view text) {
  if (text.size() > kSizeBits) throw std::length_error("text too long");
  void* memory = ::operator new(sizeof(Block) + text.size() + 1);
  Block* block = new (memory) Block{{1}, uint32_t(text.size())};
  char* out = reinterpret_cast<char*>(block + 1);
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return block;
}

// Counts the texts cut from it, plus one while a pool still cuts from it.
struct TextPool::Store {
  std::atomic<uint32_t> holders;
  uint32_t used;  // bytes from the start of the store

  static void let_go(Store* store) noexcept {
    if (store->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      store->~Store();
      std::free(store);
    }
  }
};

void SharedText::release() noexcept {
  if (block_ && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    const bool stored = (block_->size & kInStore) != 0;
    block_->~Block();
    if (stored)
      TextPool::Store::let_go(reinterpret_cast<TextPool::Store*>(reinterpret_cast<uintptr_t>(block_) & ~(kStoreSize - 1)));
    else
      ::operator delete(block_);
  }
  block_ = nullptr;
}

size_t SharedText::heap_bytes() const noexcept {
  return block_ && !(block_->size & kInStore) ? sizeof(Block) + size() + 1 : 0;
}

std::string SharedText::join(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.view(); }

TextPool::Scope::Scope(TextPool& pool) noexcept : previous_(current_pool) { current_pool = &pool; }

TextPool::Scope::~Scope() { current_pool = previous_; }

TextPool::~TextPool() {
  if (store_) Store::let_go(store_);
}

SharedText TextPool::make(std::string_view bytes) {
  SharedText& slot = slots_[slot_of(bytes, kSlots)];
  if (slot.view() == bytes) return slot;
  SharedText made;
  const bool loose = bytes.size() > kLongestStored || loose_bytes_ < kStoreSize;
  if (loose) loose_bytes_ += bytes.size();
  made.block_ = loose ? SharedText::allocate(bytes) : cut(bytes);
  slot = made;  // kept for the next equal text
  return made;
}

SharedText::Block* TextPool::cut(std::string_view bytes) {
  const size_t need = round_up(sizeof(SharedText::Block) + bytes.size() + 1, alignof(SharedText::Block));
  if (!store_ || store_->used + need > kStoreSize) {
    void* memory = std::aligned_alloc(kStoreSize, kStoreSize);
    if (!memory) throw std::bad_alloc();
    if (store_) Store::let_go(store_);
    store_ = new (memory) Store{{1}, uint32_t(round_up(sizeof(Store), alignof(SharedText::Block)))};
  }
  char* at = reinterpret_cast<char*>(store_) + store_->used;
  store_->used += uint32_t(need);
  store_->holders.fetch_add(1, std::memory_order_relaxed);
  auto* block = new (at) SharedText::Block{{1}, uint32_t(bytes.size()) | SharedText::kInStore};
  char* out = reinterpret_cast<char*>(block + 1);
  std::memcpy(out, bytes.data(), bytes.size());
  out[bytes.size()] = '\0';
  return block;
}

}  // namespace brg
