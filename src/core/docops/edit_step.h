#pragma once

#include <string>

namespace brg {

class TAreaDocument;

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

}  // namespace brg
