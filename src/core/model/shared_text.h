#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace brg {

// A record's text: immutable, one pointer wide, shared by its copies.
//
// The largest area holds about a million texts, most of them empty or
// repeated (exit and room descriptions, materials, races, item values);
// held as std::string they cost 32 bytes each before a byte of text, and
// every copy of a record for a dialog or the undo history copied them all.
// A SharedText is 8 bytes, an empty one allocates nothing, and a copy only
// counts a reference. Texts change by assigning a new value.
//
// It reads like a const std::string: size(), c_str(), find(), comparisons
// and concatenation, and it converts to std::string_view and std::string;
// it is made from a string without a word, as a std::string field was.
class SharedText {
 public:
  static constexpr size_t npos = std::string_view::npos;

  SharedText() noexcept = default;
  SharedText(std::string_view text);
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
  SharedText(const char* text) : SharedText(std::string_view(text)) {}
  SharedText(const SharedText& other) noexcept : block_(other.block_) { retain(); }
  SharedText(SharedText&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedText& operator=(const SharedText& other) noexcept {
    SharedText copy(other);
    std::swap(block_, copy.block_);
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  SharedText& operator=(std::string_view text) { return *this = SharedText(text); }
  SharedText& operator=(const std::string& text) { return *this = SharedText(text); }
  SharedText& operator=(const char* text) { return *this = SharedText(text); }
  ~SharedText() { release(); }

  std::string_view view() const noexcept { return block_ ? std::string_view(chars(), block_->size & kSizeBits) : std::string_view(); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return std::string(view()); }
  std::string str() const { return std::string(view()); }
  void clear() noexcept { release(); }

  const char* c_str() const noexcept { return block_ ? chars() : ""; }
  const char* data() const noexcept { return c_str(); }
  size_t size() const noexcept { return block_ ? block_->size & kSizeBits : 0; }
  size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return block_ == nullptr; }
  char operator[](size_t i) const noexcept { return c_str()[i]; }
  char front() const noexcept { return c_str()[0]; }
  char back() const noexcept { return c_str()[size() - 1]; }
  const char* begin() const noexcept { return c_str(); }
  const char* end() const noexcept { return c_str() + size(); }

  size_t find(std::string_view what, size_t from = 0) const noexcept { return view().find(what, from); }
  size_t find(char what, size_t from = 0) const noexcept { return view().find(what, from); }
  size_t rfind(std::string_view what, size_t from = npos) const noexcept { return view().rfind(what, from); }
  size_t rfind(char what, size_t from = npos) const noexcept { return view().rfind(what, from); }
  size_t find_first_of(std::string_view set, size_t from = 0) const noexcept { return view().find_first_of(set, from); }
  size_t find_first_not_of(std::string_view set, size_t from = 0) const noexcept {
    return view().find_first_not_of(set, from);
  }
  size_t find_last_of(std::string_view set, size_t from = npos) const noexcept { return view().find_last_of(set, from); }
  size_t find_last_not_of(std::string_view set, size_t from = npos) const noexcept {
    return view().find_last_not_of(set, from);
  }
  bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
  bool starts_with(char c) const noexcept { return view().starts_with(c); }
  bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
  bool ends_with(char c) const noexcept { return view().ends_with(c); }
  std::string substr(size_t pos, size_t count = npos) const { return std::string(view().substr(pos, count)); }
  int compare(std::string_view other) const noexcept { return view().compare(other); }

  friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
    return a.block_ == b.block_ || a.view() == b.view();
  }
  friend bool operator==(const SharedText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const SharedText& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const SharedText& a, const char* b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const SharedText& a, const SharedText& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const SharedText& a, std::string_view b) noexcept { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const SharedText& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const SharedText& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const SharedText& a, std::string_view b) { return join(a.view(), b); }
  friend std::string operator+(const SharedText& a, const std::string& b) { return join(a.view(), b); }
  friend std::string operator+(const SharedText& a, const char* b) { return join(a.view(), b); }
  friend std::string operator+(const SharedText& a, char b) { return join(a.view(), std::string_view(&b, 1)); }
  friend std::string operator+(const SharedText& a, const SharedText& b) { return join(a.view(), b.view()); }
  friend std::string operator+(const std::string& a, const SharedText& b) { return join(a, b.view()); }
  friend std::string operator+(std::string&& a, const SharedText& b) { return std::move(a.append(b.view())); }
  friend std::string operator+(const char* a, const SharedText& b) { return join(a, b.view()); }
  friend std::string operator+(char a, const SharedText& b) { return join(std::string_view(&a, 1), b.view()); }

  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

  // Two texts that share their bytes (tests of the sharing).
  bool shares_with(const SharedText& other) const noexcept { return block_ != nullptr && block_ == other.block_; }

  // No other text shares the bytes.
  bool held_alone() const noexcept { return block_ != nullptr && block_->refs.load(std::memory_order_relaxed) == 1; }
  // The heap the text gives back when its last holder lets it go; a text
  // of a load's store gives back nothing by itself.
  size_t heap_bytes() const noexcept;

 private:
  struct Block {
    std::atomic<uint32_t> refs;
    uint32_t size;  // with kInStore when the block lies in a TextPool's store
  };
  static constexpr uint32_t kInStore = uint32_t(1) << 31;
  static constexpr uint32_t kSizeBits = kInStore - 1;

  const char* chars() const noexcept { return reinterpret_cast<const char*>(block_ + 1); }
  void retain() const noexcept {
    if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  void release() noexcept;
  // A block holding `text`, counted once.
  static Block* allocate(std::string_view text);
  static std::string join(std::string_view a, std::string_view b);

  Block* block_ = nullptr;

  friend class TextPool;
};

// Makes equal texts of one load share their bytes, and keeps the others
// close together: a reader puts a pool in place for the length of a load,
// and every SharedText made from bytes on that thread meanwhile is looked
// up in it first. Most repeated texts of an area come close together (the
// same material, race or exit description record after record), so a small
// table indexed by a cheap hash catches them without hashing every byte; a
// text that is not found replaces the entry.
//
// Once a load has made 64 KiB of texts, new ones are cut from stores of
// 64 KiB instead of one heap block each (the heap's own size word and
// rounding cost as much as a short name); a small area, of which a world
// holds many, never pays for a store it would not fill. A store goes back
// to the heap when its last text does, even after the pool is gone.
class TextPool {
 public:
  TextPool() = default;
  ~TextPool();
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  // Puts `pool` in place on this thread until the scope ends.
  class Scope {
   public:
    explicit Scope(TextPool& pool) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TextPool* previous_;
  };

 private:
  static constexpr size_t kSlots = 1024;

  // The text for `bytes`: a shared one when an equal text is at hand.
  SharedText make(std::string_view bytes);
  // A block for `bytes` cut from the current store.
  SharedText::Block* cut(std::string_view bytes);

  SharedText slots_[kSlots];
  struct Store;
  Store* store_ = nullptr;  // the one texts are cut from, held by the pool
  size_t loose_bytes_ = 0;  // made as heap blocks of their own so far

  friend class SharedText;
};

}  // namespace brg
