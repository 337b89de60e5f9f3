#include "core/docops/paste.h"

#include <memory>

#include "core/docops/edit_step.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_maintenance.h"
#include "core/docops/vnum_index.h"
#include "core/io/read/record_text.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

// What Paste says when the clipboard holds no record of the list's kind;
// the reader's report stays behind the message's details button.
constexpr const char* kNoRecordOnClipboard[kCollectionCount] = {
    "The clipboard holds no mobiles (it must start with #vnum).",
    "The clipboard holds no objects (it must start with #vnum).",
    "The clipboard holds no rooms (it must start with #vnum).",
    "Helps cannot be pasted.",
    "The clipboard holds no shops (it must start with the keeper's vnum).",
    "The clipboard holds no resets (it must start with a reset letter).",
    "The clipboard holds no mobile resets (it must start with M).",
};

// A vnum of the document's kind that is free: the one asked for, else the
// kind's next free vnum, else the first free one above the one asked for.
template <class List>
int16_t free_vnum(const List& list, int16_t wanted, int16_t next_free) {
  if (!list.find(wanted)) return wanted;
  if (next_free > 0 && !list.find(next_free)) return next_free;
  for (int32_t vnum = wanted + 1; vnum <= 32767; ++vnum)
    if (!list.find(vnum)) return int16_t(vnum);
  return wanted;
}

template <class T>
void renumber_pasted(T& record, int16_t vnum, PasteResult& result) {
  if (record.vnum == vnum) return;
  result.note = format("Vnum #%d is taken: pasted as #%d", record.vnum, vnum);
  record.vnum = vnum;
}

}  // namespace

PasteResult paste_record(TAreaDocument& doc, int collection) {
  PasteResult result;
  if (collection < 0 || collection >= kCollectionCount || !ensure_open(doc)) return result;
  AppServices& app = doc.app();
  std::string problem;
  std::unique_ptr<TAreaDocument> source = read_record_text(app, collection, app.clipboard().get_text(), problem);
  if (!source) {
    app.ui().message_with_details(kCaptionApp, kNoRecordOnClipboard[collection], problem, MessageIcon::Stop);
    return result;
  }

  // The step also takes back the moves of the next-vnum counters.
  EditStep step(doc, "Paste");
  switch (collection) {
    case kMobiles: {
      TMobile mobile = source->mobiles[0];
      renumber_pasted(mobile, free_vnum(doc.mobiles, mobile.vnum, next_free_mobile_vnum(doc)), result);
      doc.history().rename_step(step_name("Paste", kMobiles, &mobile));
      store_mobile(doc, mobile, -1);
      result.position = long(doc.mobiles.size()) - 1;
      break;
    }
    case kObjects: {
      TObject object = source->objects[0];
      renumber_pasted(object, free_vnum(doc.objects, object.vnum, next_free_object_vnum(doc)), result);
      doc.history().rename_step(step_name("Paste", kObjects, &object));
      store_object(doc, object, -1);
      result.position = long(doc.objects.size()) - 1;
      break;
    }
    case kRooms: {
      TRoom room = source->rooms[0];
      renumber_pasted(room, free_vnum(doc.rooms, room.vnum, next_free_room_vnum(doc)), result);
      for (TExit& exit : room.exits) {
        exit.to_room = exit.to_vnum > 0 ? doc.find_room(exit.to_vnum) : nullptr;
      }
      room.doc = &doc;
      doc.history().rename_step(step_name("Paste", kRooms, &room));
      // The room is stored as a new room of this document, not as the
      // pending room of a dialog that may be open elsewhere.
      std::unique_ptr<TRoom> pending = std::move(app.pending_new_room());
      TRoom* added = store_room(doc, room, -1);
      app.pending_new_room() = std::move(pending);
      // A room cut and pasted back finds the mobiles the Cut left placed in it.
      if (added && doc.find_room(added->vnum) == added)
        for (TMobReset* placement : doc.mob_resets)
          if (placement->argument3 == added->vnum) added->room_mob_resets.push_back(placement);
      result.position = long(doc.rooms.size()) - 1;
      break;
    }
    case kShops: {
      TShopData shop = source->shops[0];
      doc.history().rename_step(step_name("Paste", kShops, &shop));
      store_shop(doc, shop, -1);
      result.position = long(doc.shops.size()) - 1;
      break;
    }
    case kResets:
    case kMobResets: {
      if (!source->mob_resets.empty()) {
        // The working copy owns copies of the placement's dependents.
        TMobReset placement(*source->mob_resets.at(0));
        placement.doc = &doc;
        doc.history().rename_step(step_name("Paste", kMobResets, &placement));
        TMobReset* added = store_mob_reset(doc, placement, -1);
        result.position =
            collection == kMobResets ? mob_reset_position(doc, added) : reset_position(doc, added);
      } else {
        const TReset& reset = source->resets[0];
        doc.history().rename_step(step_name("Paste", kResets, &reset));
        result.position = reset_position(doc, store_reset(doc, reset, -1));
      }
      break;
    }
    default:
      app.ui().error(kCaptionApp, "Helps cannot be pasted.");
      return result;
  }
  result.pasted = true;
  return result;
}

}  // namespace brg
