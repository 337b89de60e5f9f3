// Not a test: grabs the main window and the dialogs into PNG files so that
// their look can be checked by eye. Usage: gui_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "app/app/commands.h"
#include "app/app/document_manager.h"
#include "app/app/help_window.h"
#include "app/app/main_window.h"
#include "app/app/mdi_windows.h"
#include "app/app/print_preview.h"
#include "app/app/tooltip.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/file_format_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "app/views/area_list_view.h"
#include "app/views/area_map_canvas.h"
#include "app/views/area_map_view.h"
#include "app/views/map_view.h"
#include "core/model/area_document.h"
#include "gui_fixture.h"

using namespace brg::app;

// Opens the sample area with several views, then grabs the main window, menus, views, dialogs,
// preview, help and tooltip into PNG files under the folder given as the first argument. It
// returns 1 only when the sample cannot be opened.
int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Without an argument the pictures go to a fixed folder under /tmp, which mkpath creates along
  // with any missing parents.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/brg-shots");
  QDir().mkpath(out);
  // The profile line sets the same mode the tests use with the sample, and the settings live in
  // the fixture's temporary folder.
  GuiApp gui("Mode=6\n");
  thornMainWindow& window = gui.app->main_window();
  window.resize(1100, 760);
  window.show();
  TDocManager& docs = gui.app->documents();
  brg::TAreaDocument* doc = docs.open_path(QString::fromStdString(gui.sample_copy("sample.are")));
  if (!doc) return 1;
  // Adds three list views beside the view the document opened with, so tiling shows all of them at
  // once.
  for (const char* name : {"Mobiles", "Objects", "Resets"}) docs.add_view(*doc, docs.template_index(name));
  window.client().tileSubWindows();
  QApplication::processEvents();
  window.grab().save(out + "/main-tiled.png");

  // Grabs the toolbar alone and scales it up three times with smoothing, so its icons can be
  // judged.
  QPixmap bar = window.toolbar()->grab();
  bar.scaled(bar.size() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(out + "/toolbar-zoom.png");

  window.client().cascadeSubWindows();
  QApplication::processEvents();
  window.grab().save(out + "/main-cascade.png");

  // Each menu pops up just below the window's top-left corner and is grabbed after events run. It
  // is hidden again before the next menu opens.
  window.menu(QStringLiteral("&File"))->popup(window.mapToGlobal(QPoint(0, 20)));
  QApplication::processEvents();
  window.menu(QStringLiteral("&File"))->grab().save(out + "/menu-file.png");
  window.menu(QStringLiteral("&File"))->hide();
  window.menu(QStringLiteral("&Edit"))->popup(window.mapToGlobal(QPoint(0, 20)));
  QApplication::processEvents();
  window.menu(QStringLiteral("&Edit"))->grab().save(out + "/menu-edit.png");
  window.menu(QStringLiteral("&Edit"))->hide();

  for (const char* name : {"Map", "Control Panel"}) {
    TAreaView* view = docs.add_view(*doc, docs.template_index(name));
    // The map gets a wide, short window and the control panel a taller one. Only a TMapView gets a
    // current room, the sample's third room.
    view->parentWidget()->resize(name == QLatin1String("Map") ? QSize(620, 320) : QSize(640, 620));
    if (auto* map = qobject_cast<TMapView*>(view)) map->set_current_room(&doc->rooms[2]);
    QApplication::processEvents();
    view->grab().save(out + (name == QLatin1String("Map") ? "/map.png" : "/control-panel.png"));
    if (name == QLatin1String("Map")) {
      // Sets a dark palette on the map view only, to see how its drawing follows the window, text,
      // button and base colours. The light shot has already been taken.
      QPalette dark;
      dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
      dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
      dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
      dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
      dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
      dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
      view->setPalette(dark);
      view->grab().save(out + "/map-dark.png");
    }
  }

  // The whole-area map, of the stock Midgaard when the corpus is there.
  {
    brg::TAreaDocument* mapped = doc;
    // The corpus path is fixed at build time; when the file is missing, the sample itself is
    // mapped.
    const QString midgaard = QStringLiteral(BRG_CORPUS_DIR "/rom24/genealogy-rom24b6/midgaard.are");
    if (QFile::exists(midgaard)) {
      // Midgaard is opened from a copy in the temporary folder, not from the corpus folder.
      const QString copy = QString::fromStdString(gui.config.write("midgaard.are", brg::read_file(midgaard.toStdString())));
      if (brg::TAreaDocument* opened = docs.open_path(copy)) mapped = opened;
    }
    auto* map = qobject_cast<TAreaMapView*>(docs.add_view(*mapped, docs.template_index("Area Map")));
    // The map is maximized for the grab and set back to normal after it, at zoom 0.9, with
    // find_room asked for room 3005.
    map->parentWidget()->showMaximized();
    QApplication::processEvents();
    map->canvas().set_zoom(0.9);
    map->find_room(QStringLiteral("3005"));
    QApplication::processEvents();
    map->grab().save(out + "/area-map.png");
    map->parentWidget()->showNormal();
    // A Midgaard document opened here is closed whole; otherwise only the sample's map window
    // closes. flush_deletes then removes the closed windows before the dialogs open.
    if (mapped != doc)
      docs.close_document(*mapped);
    else
      map->parentWidget()->close();
    flush_deletes();
  }

  // The record dialogs on the first record of each kind.
  const auto grab_dialog = [&](QDialog& dialog, const char* file) {
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(out + file);
    dialog.reject();
  };
  {
    // Each dialog works on the first record of its kind and is parented to the main window, so the
    // sample needs at least one mobile, object, room, shop and mob reset.
    TMobDialog mobile(*gui.app, *doc, doc->mobiles[0], 0, &window);
    grab_dialog(mobile, "/mobile.png");
    TObjDialog object(*gui.app, *doc, doc->objects[0], 0, &window);
    grab_dialog(object, "/object.png");
    TRoomDialog room(*gui.app, *doc, doc->rooms[0], 0, &window);
    grab_dialog(room, "/room.png");
    TShopDialog shop(*gui.app, *doc, doc->shops[0], 0, false, &window);
    grab_dialog(shop, "/shop.png");
    TMobResetDialog placement(*gui.app, *doc, doc->mob_resets[0], 0, true, &window);
    grab_dialog(placement, "/mob-reset.png");
  }

  TFileFormatDialog format(*gui.app, &window);
  format.show();
  QApplication::processEvents();
  format.grab().save(out + "/file-format.png");

  thornAboutDlg about(&window);
  about.show();
  QApplication::processEvents();
  about.grab().save(out + "/about.png");

  // The preview prints the active view with the program's printer and shows two pages side by
  // side.
  TPrintPreview preview(*window.active_view(), gui.app->printer(), &window);
  preview.show();
  preview.show_two_pages(true);
  QApplication::processEvents();
  preview.grab().save(out + "/preview.png");

  // Grabs the help contents first, then the topic of the File Open command, both from the same
  // help window.
  gui.app->show_help_contents();
  QApplication::processEvents();
  gui.app->help_window()->grab().save(out + "/help-contents.png");
  gui.app->show_help_topic(kCmFileOpen);
  QApplication::processEvents();
  gui.app->help_window()->grab().save(out + "/help-open.png");

  // The tooltip is given a text and shown directly, with no mouse hovering over anything.
  window.tooltip().set_text(QStringLiteral("Open File"));
  window.tooltip().show();
  QApplication::processEvents();
  window.tooltip().grab().save(out + "/tooltip.png");
  return 0;
}
