#pragma once

// Opens a mobile's MProg from its dialog for the program editor's tests.

#include <functional>

#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_prog_edit_dialog.h"

namespace brg::app {

// Lets `act` work the program editor the mobile dialog's MProg opens;
// returns what the editor returned (Rejected unless `act` accepted it).
inline int in_editor(TMobDialog& dialog, const std::function<void(TMobProgEditDialog&)>& act) {
  int result = -1;
  dialog.run_dialog = [&](QDialog& sub) {
    auto* editor = qobject_cast<TMobProgEditDialog*>(&sub);
    if (!editor) return int(QDialog::Rejected);
    act(*editor);
    if (editor->result() != QDialog::Accepted) editor->reject();
    return result = editor->result();
  };
  dialog.open_mobprogs();
  return result;
}

}  // namespace brg::app
