#include "core/model/shared_text.h"

#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace brg {
namespace {

thread_local TextPool* current_pool = nullptr;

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
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("text too long");
  void* memory = ::operator new(sizeof(Block) + text.size() + 1);
  Block* block = new (memory) Block{{1}, uint32_t(text.size())};
  char* out = reinterpret_cast<char*>(block + 1);
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return block;
}

void SharedText::release() noexcept {
  if (block_ && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    block_->~Block();
    ::operator delete(block_);
  }
  block_ = nullptr;
}

size_t SharedText::heap_bytes() const noexcept { return block_ ? sizeof(Block) + block_->size + 1 : 0; }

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

SharedText TextPool::make(std::string_view bytes) {
  SharedText& slot = slots_[slot_of(bytes, kSlots)];
  if (slot.view() == bytes) return slot;
  SharedText made;
  made.block_ = SharedText::allocate(bytes);
  slot = made;  // kept for the next equal text
  return made;
}

}  // namespace brg
