#pragma once

#include <memory>
#include <string>

#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"

namespace brg::app {

// An open area built in code inside the whole desktop program, for views
// made straight on it.
struct BuiltArea {
  GuiApp gui;
  std::unique_ptr<TAreaDocument> doc;

  explicit BuiltArea(const std::string& profile = {}) : gui(profile) {
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    doc->is_open = 1;
  }

  TRoom& room(int vnum, const std::string& name = "A room") {
    auto made = std::make_unique<TRoom>(doc.get());
    made->vnum = int16_t(vnum);
    made->name = name;
    return doc->rooms.append(std::move(made));
  }
  TMobile& mobile(int vnum, int level, const std::string& short_descr = "a mob") {
    auto made = std::make_unique<TMobile>(doc.get());
    made->vnum = int16_t(vnum);
    made->level = int16_t(level);
    made->short_descr = short_descr;
    return doc->mobiles.append(std::move(made));
  }
  // An exit linked as a load links it.
  static void exit(TRoom& from, int direction, int to_vnum, int flags = 0) {
    from.exit_present[direction] = 1;
    from.exits[direction].to_vnum = int16_t(to_vnum);
    from.exits[direction].exit_flags = int16_t(flags);
    from.exits[direction].to_room = from.doc->find_room(to_vnum);
  }
  static void two_way(TRoom& a, int direction, TRoom& b) {
    exit(a, direction, b.vnum);
    exit(b, reverse_direction(direction), a.vnum);
  }
};

}  // namespace brg::app
