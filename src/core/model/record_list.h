#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace brg {

class TMercObj;

// Told of every change to the order of a collection, so that the edit
// history can take it back. A record leaving an owning list must be kept
// alive (the document's retire()), since undoing brings that very object
// back; a list cleared at once destroys its records and cannot be followed.
class ListJournal {
 public:
  virtual ~ListJournal() = default;
  virtual void inserted(int collection, size_t position, TMercObj* record) = 0;
  virtual void removed(int collection, size_t position, TMercObj* record) = 0;
  virtual void replaced(int collection, size_t position, TMercObj* before, TMercObj* after) = 0;
  virtual void lost_track() = 0;
};

// An owning list of records in list order.
template <class T>
class RecordList {
 public:
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // The record at a position, or nullptr when out of range.
  T* at(long position) const {
    return position >= 0 && size_t(position) < items_.size() ? items_[position].get() : nullptr;
  }
  T& operator[](size_t position) const { return *items_[position]; }
  T& back() const { return *items_.back(); }

  // Position of this very record (identity, not contents), or -1.
  long position_of(const T* record) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == record) return long(i);
    return -1;
  }

  T& append(std::unique_ptr<T> record) {
    items_.push_back(std::move(record));
    if (journal_) journal_->inserted(collection_, items_.size() - 1, items_.back().get());
    return *items_.back();
  }
  T& insert(size_t position, std::unique_ptr<T> record) {
    auto it = items_.insert(items_.begin() + long(position), std::move(record));
    if (journal_) journal_->inserted(collection_, position, it->get());
    return **it;
  }
  std::unique_ptr<T> remove_at(size_t position) {
    std::unique_ptr<T> out = std::move(items_[position]);
    items_.erase(items_.begin() + long(position));
    if (journal_) journal_->removed(collection_, position, out.get());
    return out;
  }
  // Swaps the record at a position for another; returns the old one.
  std::unique_ptr<T> replace_at(size_t position, std::unique_ptr<T> record) {
    std::swap(items_[position], record);
    if (journal_) journal_->replaced(collection_, position, record.get(), items_[position].get());
    return record;
  }
  void clear() {
    if (journal_ && !items_.empty()) journal_->lost_track();
    items_.clear();
  }
  void reserve(size_t n) { items_.reserve(n); }

  // The journal told of every change, with the list's collection code.
  void set_journal(ListJournal* journal, int collection) {
    journal_ = journal;
    collection_ = collection;
  }

  class iterator {
   public:
    using base = typename std::vector<std::unique_ptr<T>>::const_iterator;
    explicit iterator(base it) : it_(it) {}
    T& operator*() const { return **it_; }
    T* operator->() const { return it_->get(); }
    iterator& operator++() { ++it_; return *this; }
    bool operator==(const iterator& o) const { return it_ == o.it_; }
    bool operator!=(const iterator& o) const { return it_ != o.it_; }
   private:
    base it_;
  };
  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }

 protected:
  std::vector<std::unique_ptr<T>> items_;
  ListJournal* journal_ = nullptr;
  int collection_ = 0;
};

// A record list with an index by 16-bit vnum. The index answers as a scan in
// list order would: the first record with the vnum. It follows appends at
// once; anything that removes records or changes vnums in place must call
// vnums_changed(), and the index is rebuilt on the next lookup.
//
// The plain list is a private base, so nothing can change the list past the
// index (through a RecordList<T>&).
template <class T>
class VnumRecordList : private RecordList<T> {
 public:
  using RecordList<T>::size;
  using RecordList<T>::empty;
  using RecordList<T>::at;
  using RecordList<T>::operator[];
  using RecordList<T>::back;
  using RecordList<T>::position_of;
  using RecordList<T>::reserve;
  using RecordList<T>::set_journal;
  using RecordList<T>::begin;
  using RecordList<T>::end;
  using typename RecordList<T>::iterator;

  T* find(int32_t vnum) const {
    if (!index_valid_) rebuild();
    const size_t slot = size_t(int32_t(int16_t(vnum)) - low_);
    if (slot >= slots_.size() || slots_[slot] == 0) return nullptr;
    return this->items_[slots_[slot] - 1].get();
  }

  T& append(std::unique_ptr<T> record) {
    T& added = RecordList<T>::append(std::move(record));
    if (index_valid_) {
      const size_t slot = size_t(int32_t(added.vnum) - low_);
      if (slot >= slots_.size())
        rebuild();  // the table grows, with room for more
      else if (slots_[slot] == 0)
        slots_[slot] = uint32_t(this->items_.size());  // an earlier one is kept
    }
    return added;
  }
  T& insert(size_t position, std::unique_ptr<T> record) {
    vnums_changed();
    return RecordList<T>::insert(position, std::move(record));
  }
  std::unique_ptr<T> remove_at(size_t position) {
    vnums_changed();
    return RecordList<T>::remove_at(position);
  }
  std::unique_ptr<T> replace_at(size_t position, std::unique_ptr<T> record) {
    vnums_changed();
    return RecordList<T>::replace_at(position, std::move(record));
  }
  void clear() {
    vnums_changed();
    RecordList<T>::clear();
  }
  void vnums_changed() { index_valid_ = false; }

 private:
  // The table covers the vnums present and as much again on either side
  // (within the 16-bit range), so that a list growing in vnum order is not
  // indexed anew at every append.
  void rebuild() const {
    int32_t low = INT16_MAX;
    int32_t high = INT16_MIN;
    for (const auto& record : this->items_) {
      low = std::min<int32_t>(low, record->vnum);
      high = std::max<int32_t>(high, record->vnum);
    }
    slots_.clear();
    low_ = 0;
    if (low <= high) {
      const int32_t room = high - low + 64;
      low_ = std::max<int32_t>(INT16_MIN, low - room);
      slots_.assign(size_t(std::min<int32_t>(INT16_MAX, high + room) - low_ + 1), 0);
      for (size_t i = 0; i < this->items_.size(); ++i) {
        uint32_t& slot = slots_[size_t(this->items_[i]->vnum - low_)];
        if (slot == 0) slot = uint32_t(i + 1);
      }
    }
    index_valid_ = true;
  }

  // By vnum from low_: the position of the first record with it, plus one;
  // 0 where none has it. Vnums are 16-bit, so a flat table is small.
  mutable std::vector<uint32_t> slots_;
  mutable int32_t low_ = 0;
  mutable bool index_valid_ = false;
};

// A list of records owned elsewhere, in list order.
template <class T>
class RecordRefList {
 public:
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(long position) const {
    return position >= 0 && size_t(position) < items_.size() ? items_[position] : nullptr;
  }
  T& operator[](size_t position) const { return *items_[position]; }
  long position_of(const T* record) const {
    auto it = std::find(items_.begin(), items_.end(), record);
    return it == items_.end() ? -1 : long(it - items_.begin());
  }
  void append(T* record) {
    items_.push_back(record);
    if (journal_) journal_->inserted(collection_, items_.size() - 1, record);
  }
  void insert(size_t position, T* record) {
    items_.insert(items_.begin() + long(position), record);
    if (journal_) journal_->inserted(collection_, position, record);
  }
  T* remove_at(size_t position) {
    T* out = items_[position];
    items_.erase(items_.begin() + long(position));
    if (journal_) journal_->removed(collection_, position, out);
    return out;
  }
  void clear() {
    if (journal_ && !items_.empty()) journal_->lost_track();
    items_.clear();
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void set_journal(ListJournal* journal, int collection) {
    journal_ = journal;
    collection_ = collection;
  }

 private:
  std::vector<T*> items_;
  ListJournal* journal_ = nullptr;
  int collection_ = 0;
};

}  // namespace brg
