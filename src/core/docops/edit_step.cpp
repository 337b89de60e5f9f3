/*
 * Ties document operations to the document's history: an EditStep opens a history step when built
 * and ends it when destroyed, so every change made while it lives falls into that step. The two
 * record functions pass in-place changes to the history, and step_name builds a step's menu name
 * from a verb, a collection index and the record.
 */
#include "core/docops/edit_step.h"

#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg {

EditStep::EditStep(TAreaDocument& doc, std::string name) : doc_(&doc) { doc.history().begin_step(std::move(name)); }

EditStep::~EditStep() { doc_->history().end_step(); }

void record_change(TAreaDocument& doc, TMercObj& record) { doc.history().note_change(record); }

void record_whole_document_change(TAreaDocument& doc) { doc.history().note_all_records(); }

std::string step_name(const char* verb, int collection, const TMercObj* record) {
  static constexpr const char* kKinds[kCollectionCount] = {"Mobile", "Object", "Room",        "Help",
                                                           "Shop",   "Reset",  "Mobile Reset"};
  std::string name = verb;
  // An index outside the kinds table adds no kind word, so the name is the verb alone or the verb
  // with a number.
  if (collection >= 0 && collection < kCollectionCount) {
    name += ' ';
    name += kKinds[collection];
  }
  if (auto* numbered = dynamic_cast<const TVNumObj*>(record))
    name += format(" #%d", numbered->vnum);
  else if (auto* shop = dynamic_cast<const TShopData*>(record))
    name += format(" #%d", shop->keeper);
  return name;
}

}  // namespace brg
