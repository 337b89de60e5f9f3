#include "app/app/record_editor_setup.h"

#include <QApplication>

#include "app/app/editor_registry.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/room_dialog.h"

namespace brg::app {

void install_record_editors(thornApp& app) {
  EditorRegistry& editors = app.editors();
  editors.set_object_editor([&app](TAreaDocument& doc, TObject& object, long position) {
    TObjDialog dialog(app, doc, object, position, QApplication::activeWindow());
    dialog.exec();
  });
  editors.set_room_editor(
      [&app](TAreaDocument& doc, TRoom& room, long position) { run_room_dialog(app, doc, room, position); });
  editors.set_mob_reset_editor([&app](TAreaDocument& doc, TMobReset& mob_reset, long position) {
    TMobResetDialog dialog(app, doc, mob_reset, position, true, QApplication::activeWindow());
    dialog.exec();
  });
}

}  // namespace brg::app
