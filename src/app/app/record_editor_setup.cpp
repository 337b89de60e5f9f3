/*
 * Fills the editor registry with one callback per record kind. Each callback builds its dialog on
 * the stack and runs it modally, so the edit is over before the callback returns.
 */
#include "app/app/record_editor_setup.h"

#include <QApplication>

#include "app/app/editor_registry.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/help_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "app/dialogs/program_code_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "core/docops/program_ops.h"

namespace brg::app {

// Each dialog is a child of the window that is active when it opens: the
// main window for a list view, a record dialog for the dialogs it opens.
void install_record_editors(thornApp& app) {
  EditorRegistry& editors = app.editors();
  // app is captured by reference, so it must outlive every callback in the registry.
  editors.set_mobile_editor([&app](TAreaDocument& doc, TMobile& mobile, long position) {
    TMobDialog(app, doc, mobile, position, QApplication::activeWindow()).exec();
  });
  editors.set_object_editor([&app](TAreaDocument& doc, TObject& object, long position) {
    TObjDialog(app, doc, object, position, QApplication::activeWindow()).exec();
  });
  // Rooms go through run_room_dialog instead of a dialog built here.
  editors.set_room_editor(
      [&app](TAreaDocument& doc, TRoom& room, long position) { run_room_dialog(app, doc, room, position); });
  editors.set_help_editor([&app](TAreaDocument& doc, THelpData& help, long position) {
    THelpDialog(app, doc, help, position, QApplication::activeWindow()).exec();
  });
  editors.set_shop_editor([&app](TAreaDocument& doc, TShopData& shop, long position) {
    TShopDialog(app, doc, shop, position, false, QApplication::activeWindow()).exec();
  });
  editors.set_mob_reset_editor([&app](TAreaDocument& doc, TMobReset& mob_reset, long position) {
    TMobResetDialog(app, doc, mob_reset, position, true, QApplication::activeWindow()).exec();
  });
  editors.set_program_editor([&app](TAreaDocument& doc, int32_t vnum, bool is_new) {
    const TMobProgCode* stored = find_program(doc, vnum);
    // The dialog gets a copy, not the stored program. An unknown vnum gets an empty program with
    // that vnum and is passed as new even when is_new is false. For example, vnum 3001 with
    // nothing stored opens as a new program.
    const TMobProgCode program = stored ? *stored : TMobProgCode{vnum, {}};
    TProgramCodeDialog(app, doc, program, is_new || !stored, QApplication::activeWindow()).exec();
  });
}

}  // namespace brg::app
