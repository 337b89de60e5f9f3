#include "app/dialogs/tilde_notice.h"

#include <QObject>
#include <QVariant>

#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

// Dialogs are modal and run on the one thread of the program: the watch of
// the dialog storing right now is the only one that can see a text.
TildeWatch* active_watch = nullptr;

constexpr const char* kTold = "brg_tilde_told";

}  // namespace

TildeWatch::TildeWatch() : outer_(active_watch) { active_watch = this; }

TildeWatch::~TildeWatch() { active_watch = outer_; }

void TildeWatch::saw(std::string_view typed) {
  if (active_watch && typed.find('~') != std::string_view::npos) active_watch->seen_ = true;
}

void TildeWatch::tell(QObject* dialog, UserInteraction& ui, const char* caption) const {
  if (!seen_ || dialog->property(kTold).toBool()) return;
  dialog->setProperty(kTold, true);
  ui.inform(caption, kTildeWrittenAsDash);
}

}  // namespace brg::app
