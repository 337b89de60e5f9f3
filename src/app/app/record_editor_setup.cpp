#include "app/app/record_editor_setup.h"

#include "app/app/editor_registry.h"
#include "app/app/main_window.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/help_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/shop_dialog.h"

namespace brg::app {

void install_record_editors(thornApp& app) {
  EditorRegistry& editors = app.editors();
  // One line per kind of record, each running its dialog:
  editors.set_mobile_editor([&app](TAreaDocument& doc, TMobile& mobile, long position) {
    TMobDialog(app, doc, mobile, position, &app.main_window()).exec();
  });
  // editors.set_object_editor(...);
  // editors.set_room_editor(...);
  editors.set_help_editor([&app](TAreaDocument& doc, THelpData& help, long position) {
    THelpDialog(app, doc, help, position, &app.main_window()).exec();
  });
  editors.set_shop_editor([&app](TAreaDocument& doc, TShopData& shop, long position) {
    TShopDialog(app, doc, shop, position, false, &app.main_window()).exec();
  });
  // editors.set_mob_reset_editor(...);
}

}  // namespace brg::app
