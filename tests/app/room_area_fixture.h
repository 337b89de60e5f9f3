#pragma once

// The sample area open for the room dialog's tests, with the steps every
// scenario ends with: save, read back with our reader, and check that the
// file would boot.

#include <QTest>
#include <memory>
#include <string>

#include "app/dialogs/exit_dialog_model.h"
#include "app/dialogs/room_dialog_model.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

namespace brg::app {

struct RoomArea {
  GuiApp gui;
  std::string path;
  std::unique_ptr<TAreaDocument> doc;

  explicit RoomArea(const char* profile = "Mode=6\n") : gui(profile) {
    path = gui.sample_copy("sample.are");
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    doc->Open(path);
  }

  TRoom& room(int vnum) const { return *doc->find_room(vnum); }
  long position(int vnum) const { return room_position(*doc, doc->find_room(vnum)); }
  RoomEditModel model(int vnum) const { return RoomEditModel(*doc, room(vnum), position(vnum)); }

  int count(char command) const {
    int n = 0;
    for (const TReset& reset : doc->resets) n += reset.command == command;
    return n;
  }
  const TReset* find_reset(char command, int a1, int a2) const {
    for (const TReset& reset : doc->resets)
      if (reset.command == command && reset.argument1 == a1 && reset.argument2 == a2) return &reset;
    return nullptr;
  }

  // Saves, reads the file back with no repair question, and returns the
  // 'D' resets that do not sit on a door (empty when all do).
  QStringList save_and_check() {
    if (!doc->Commit(true)) return {"save failed"};
    const size_t questions = gui.ui.questions().size();
    TAreaDocument again(gui.app->settings());
    if (!again.Open(path)) return {"reopen failed"};
    QStringList faults;
    if (gui.ui.questions().size() != questions) faults << "repair question on reopen";
    for (const TReset& reset : again.resets) {
      if (reset.command != 'D') continue;
      const TRoom* room = again.find_room(reset.argument1);
      const int d = reset.argument2;
      if (room && (!room->has_exit(d) || !room->exits[d].is_door()))
        faults << QString("D %1 %2 is on no door").arg(reset.argument1).arg(d);
    }
    return faults;
  }
};

// An exit dialog answered by the test: keeps the destination unless a vnum
// is given, and sets the door position when one is given.
inline std::function<bool(ExitEditModel&)> exit_choice(int to_vnum = 0, int door_position = -1) {
  return [=](ExitEditModel& exit) {
    const int room = to_vnum != 0 ? to_vnum : exit.shown_room();
    return exit.accept(room, exit.shown_key(), exit.exit().keyword, exit.exit().description, door_position);
  };
}

}  // namespace brg::app
