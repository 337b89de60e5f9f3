#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/model/record_list.h"
#include "core/model/shared_text.h"

namespace brg {

class TAreaDocument;
class TMercObj;

// The undo and redo history of one document.
//
// A step gathers what changed while it was open (begin_step/end_step, kept
// by EditStep): every change to the order of a collection, reported by the
// lists themselves; the earlier contents of every record changed in place,
// saved by note_change() before the change, or of single fields changed
// through change_field(); and the header fields (name, area data, next-vnum
// counters, defaults for new records), compared when the step ends. Undoing puts all of it back, redoing takes it forward
// again; the records themselves are the same objects throughout, so the
// links between them stay good.
//
// A change to a collection made while no step is open cannot be taken back
// and ends the history. The history keeps at most step_limit() steps and
// about kDefaultByteLimit bytes (set_limits() changes both; the newest step
// is always kept); byte_count() is the heap its steps hold, blocks counted
// as the allocator gives them.
class EditHistory : public ListJournal {
 public:
  static constexpr size_t kDefaultStepLimit = 200;
  static constexpr size_t kDefaultByteLimit = size_t(128) << 20;

  explicit EditHistory(TAreaDocument& doc);
  ~EditHistory() override;
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // --- Recording ---------------------------------------------------------
  // Steps nest; the outermost names the step.
  void begin_step(std::string name);
  void end_step();
  bool in_step() const { return depth_ > 0; }
  // Names the open step anew (when its name depends on what it did);
  // only the outermost step, which alone names the step, may.
  void rename_step(std::string name);
  // Before a record of the document changes in place.
  void note_change(TMercObj& record);
  // Before a change that may touch any record in place: every record is
  // saved, and what did not change is dropped when the step ends. Costly
  // on a large area; an operation that knows what it changes uses
  // change_field() instead.
  void note_all_records();
  // Sets one field of a record and keeps only its earlier value, so that
  // an operation over the whole area (renumbering, levels) records what it
  // changed and nothing more. The field must be a member of the record
  // itself, not of an element of a list it holds: it then stays where it
  // is for as long as the record lives. True when the value differed (an
  // equal value is neither set nor recorded).
  bool change_field(TMercObj& record, int16_t& field, int16_t value);
  bool change_field(TMercObj& record, SharedText& field, SharedText value);

  // While a pause lives nothing is recorded (loading a file).
  class Pause {
   public:
    explicit Pause(EditHistory& history) : history_(history) { ++history_.paused_; }
    ~Pause() { --history_.paused_; }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    EditHistory& history_;
  };

  // --- Undo and redo -------------------------------------------------------
  bool can_undo() const;
  bool can_redo() const;
  // Names of the steps Undo and Redo would take; empty when there is none.
  std::string undo_name() const;
  std::string redo_name() const;
  bool undo();
  bool redo();

  // The document now equals its file: the changed mark goes away when the
  // history comes back to this point.
  void mark_saved();
  // Drops every step (a fresh load).
  void forget();

  size_t step_count() const;
  size_t byte_count() const { return bytes_; }
  void set_limits(size_t steps, size_t bytes);
  size_t step_limit() const;

  // ListJournal
  void inserted(int collection, size_t position, TMercObj* record) override;
  void removed(int collection, size_t position, TMercObj* record) override;
  void replaced(int collection, size_t position, TMercObj* before, TMercObj* after) override;
  void lost_track() override;

 private:
  struct Action;
  struct FieldChanges;
  struct Header;
  struct Step;

  bool recording() const { return paused_ == 0 && !applying_; }
  void unrecorded_change();
  void add_action(Action action);
  FieldChanges* open_field_changes(TMercObj& record);
  void finish_step();
  void push(Step step);
  void trim();
  bool apply(Step& step, bool forward);
  void drop_redo();

  TAreaDocument& doc_;
  std::vector<Step> steps_;
  size_t done_ = 0;          // steps [0, done_) are done
  long saved_at_ = 0;        // done_ when the document equalled its file; -1: never again
  size_t bytes_ = 0;
  size_t step_limit_ = 0;    // 0: the application's setting
  size_t byte_limit_ = kDefaultByteLimit;

  int depth_ = 0;
  int paused_ = 0;
  bool applying_ = false;
  std::unique_ptr<Step> open_;
  std::unordered_set<const TMercObj*> noted_;
};

}  // namespace brg
