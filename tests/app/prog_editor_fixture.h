#pragma once

// Opens a mobile's MProg from its dialog for the program editor's tests.

#include <QListWidget>
#include <functional>

#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_prog_edit_dialog.h"
#include "mob_area_fixture.h"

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

// Opens the dialog of the area's mobile at `line`, shows each of its
// programs in the editor and presses OK in both, as a builder looking
// them over would.
inline void look_over_programs(MobArea& area, size_t line) {
  TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[line], long(line));
  in_editor(dialog, [](TMobProgEditDialog& editor) {
    for (int row = 0; row < editor.list()->count(); ++row) editor.list()->setCurrentRow(row);
    editor.accept();
  });
  dialog.accept();
}

}  // namespace brg::app
