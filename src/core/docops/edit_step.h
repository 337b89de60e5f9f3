#pragma once

#include <string>

namespace brg {

class TAreaDocument;
class TMercObj;

// Gathers every change that the document operations make while it lives
// into one undoable step of the document's history, named for the menu
// ("Edit Room #3001", "Delete Object #3020", "Renumber Zone"). Steps nest:
// an inner step joins the outermost one, which alone names the step.
// A dialog opens one around each apply (OK, browsing, Go, Make); a command
// opens one around the operation it runs.
class EditStep {
 public:
  EditStep(TAreaDocument& doc, std::string name);
  ~EditStep();
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

 private:
  TAreaDocument* doc_;
};

// What the history cannot see by itself. Inside a step it sees every
// record added to, removed from or replaced in a collection, and the
// header fields (name, area data, next vnums, defaults for new records).
// A record changed in place must be announced before the change:
//
// One record, before its fields change (a new operation that edits a
// record directly instead of through store_*):
void record_change(TAreaDocument& doc, TMercObj& record);
// Any number of records, before an operation that may change records all
// over the document in place and cannot say which. Every record is saved;
// what did not change is dropped when the step ends, so a step keeps only
// the records it changed. An operation that knows the fields it changes
// (renumbering, levels) sets them through the history's change_field()
// instead, which keeps only their earlier values.
void record_whole_document_change(TAreaDocument& doc);
// Outside a step both end the history, as any unrecorded change does.

// The menu name of a step on a record: "Edit Room #3001", "Delete Help",
// "Add Shop #3000" (a shop by its keeper).
std::string step_name(const char* verb, int collection, const TMercObj* record);

}  // namespace brg
