#include "core/docops/edit_step.h"

namespace brg {

// The history is not recorded yet: a step only marks where one would begin
// and end.
EditStep::EditStep(TAreaDocument& doc, std::string) : doc_(&doc) {}
EditStep::~EditStep() = default;

}  // namespace brg
