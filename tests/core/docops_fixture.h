/*
 * Test fixture that owns a whole application and one open, empty area document, with a
 * RecordingObserver attached from the start. The helpers append records straight into the
 * document's collections, bypassing the store operations, so they cause no notifications or dirty
 * flag. That lets tests set up state before checking the events of the operation under test.
 * Records that link to each other, such as a placement, its room and its dependents, must be built
 * in order: the room first, then the placement, then its dependents.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/area_document.h"
#include "support/recording_observer.h"
#include "support/test_app.h"

namespace brg {

// An open, empty area in a whole test application, with a view that records
// every notification and helpers that build records straight into the
// collections (as a load would, without notifications).
class DocOpsTest : public ::testing::Test {
 protected:
  // The members are initialised in declaration order before this body runs: app, then doc from
  // app, then view on doc. Reordering the declarations would break that.
  explicit DocOpsTest(AreaFormat format = AreaFormat::Merc2) : app(format) {
    doc->is_open = 1;
  }

  TestApp app;
  // The document belongs to the fixture. Records appended to it are referred to by the references
  // the helpers return.
  std::unique_ptr<TAreaDocument> doc = app.new_document();
  RecordingObserver view{*doc};

  // Vnums go through int16_t, so a value outside the 16-bit range wraps instead of being rejected.
  TRoom& add_room(int vnum, const std::string& name = "A room") {
    auto room = std::make_unique<TRoom>(doc.get());
    room->vnum = int16_t(vnum);
    room->name = name;
    // append returns a reference to the stored record, which stays usable after the unique_ptr has
    // been moved in.
    return doc->rooms.append(std::move(room));
  }
  TObject& add_object(int vnum, const std::string& short_descr = "a thing") {
    auto object = std::make_unique<TObject>(doc.get());
    object->vnum = int16_t(vnum);
    object->short_descr = short_descr;
    return doc->objects.append(std::move(object));
  }
  TMobile& add_mobile(int vnum, const std::string& short_descr = "a mob") {
    auto mobile = std::make_unique<TMobile>(doc.get());
    mobile->vnum = int16_t(vnum);
    mobile->short_descr = short_descr;
    return doc->mobiles.append(std::move(mobile));
  }
  THelpData& add_help(int level, const std::string& keywords) {
    auto help = std::make_unique<THelpData>(doc.get());
    help->help_level = int16_t(level);
    help->keywords = keywords;
    return doc->helps.append(std::move(help));
  }
  TShopData& add_shop(int keeper) {
    auto shop = std::make_unique<TShopData>(doc.get());
    shop->keeper = int16_t(keeper);
    return doc->shops.append(std::move(shop));
  }
  // A plain TReset is built even for 'M'. Placements that can hold dependents come from
  // add_placement.
  TReset& add_reset(char command, int a1, int a2, int a3, const std::string& comment = "") {
    auto reset = std::make_unique<TReset>(doc.get(), command);
    reset->argument1 = int16_t(a1);
    reset->argument2 = int16_t(a2);
    reset->argument3 = int16_t(a3);
    reset->comment = comment;
    return doc->resets.append(std::move(reset));
  }
  // An 'M' group as the resets reader leaves it: in `resets`, in
  // `mob_resets` and in its room's list; add dependents with add_dependent.
  TMobReset& add_placement(int mobile, int limit, int room_vnum) {
    auto reset = std::make_unique<TMobReset>(doc.get());
    reset->argument1 = int16_t(mobile);
    reset->argument2 = int16_t(limit);
    reset->argument3 = int16_t(room_vnum);
    // The downcast holds because the object appended just above is a TMobReset.
    TMobReset& placement = static_cast<TMobReset&>(doc->resets.append(std::move(reset)));
    doc->mob_resets.append(&placement);
    // The placement is linked into the room only if that room already exists, so call add_room
    // first.
    if (TRoom* room = doc->find_room(room_vnum)) room->room_mob_resets.push_back(&placement);
    return placement;
  }
  TReset& add_dependent(TMobReset& placement, char command, int object, int limit, int a3 = 0) {
    // The dependent is also a reset in its own right in doc->resets, right after the earlier
    // records.
    TReset& reset = add_reset(command, object, limit, a3);
    (command == 'E' ? placement.equipment : placement.inventory).push_back(&reset);
    return reset;
  }
  // Only the presence flag and the destination vnum are set; to_room stays as constructed unless a
  // test sets it.
  static void add_exit(TRoom& room, int direction, int to) {
    room.exit_present[direction] = 1;
    room.exits[direction].to_vnum = int16_t(to);
  }

  // Gives each reset's letter plus a space, in collection order, e.g. "O P M E G " for two plain
  // resets then a placement with two dependents.
  std::string resets_text() const {
    std::string out;
    for (const TReset& reset : doc->resets) out += std::string(1, reset.command) + " ";
    return out;
  }
};

}  // namespace brg
