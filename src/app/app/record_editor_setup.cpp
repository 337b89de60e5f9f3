#include "app/app/record_editor_setup.h"

#include "app/app/editor_registry.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/room_dialog.h"

namespace brg::app {

void install_record_editors(thornApp& app) {
  EditorRegistry& editors = app.editors();
  // One line per kind of record, each running its dialog:
  // editors.set_mobile_editor(...);
  // editors.set_object_editor(...);
  editors.set_room_editor(
      [&app](TAreaDocument& doc, TRoom& room, long position) { run_room_dialog(app, doc, room, position); });
  // editors.set_help_editor(...);
  // editors.set_shop_editor(...);
  // editors.set_mob_reset_editor(...);
}

}  // namespace brg::app
