#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/io/file_stamp.h"
#include "core/io/line_ending.h"
#include "core/model/app_services.h"
#include "core/model/edit_history.h"
#include "core/model/help.h"
#include "core/model/mobile.h"
#include "core/model/object.h"
#include "core/model/olc_area.h"
#include "core/model/record_list.h"
#include "core/model/reset.h"
#include "core/model/room.h"
#include "core/ui/document_observer.h"

namespace brg {

// The #AREADATA block.
struct TAreaData {
  int has_weather = 0;
  int min_temp = 40;
  int max_temp = 80;
  int min_precip = 0;
  int max_precip = 100;
  int min_wind = 0;
  int max_wind = 50;
  int min_magic = 50;
  int max_magic = 50;
  int max_change = 5;
  std::string repop;
  int flags = 0;
  int timezone = 0;

  bool operator==(const TAreaData&) const = default;
};

// The vnum range a ROM 2.4 #AREA header names.
struct AreaVnumRange {
  int low = 0;
  int high = 0;

  bool operator==(const AreaVnumRange&) const = default;
};

// Object value meanings of the flag database that name a vnum: an object
// (a container's key) and a room (a portal's destination).
inline constexpr const char* kKeyVnumMeaning = "key-vnum";
inline constexpr const char* kVnumMeaning = "vnum";

enum class RenumberMode { CloseGaps, KeepGaps };

// Room flag that marks a room without exits; set by link_exits().
inline constexpr uint32_t kRoomNoExits = 4;

// One open area file: header, load progress, next-vnum hints, defaults for
// new records and the seven collections. Every record points back here.
// What a plain number in an object's value names, by the database's
// meaning of the value; a container's value 2 is its key in every server,
// also where the database gives it no meaning.
enum class ValueTarget { None, Room, Object };
ValueTarget value_target(const TObject& object, int value, TLibrary& library);

class TAreaDocument {
 public:
  explicit TAreaDocument(AppServices& app);
  TAreaDocument(const TAreaDocument&) = delete;
  TAreaDocument& operator=(const TAreaDocument&) = delete;
  ~TAreaDocument();

  // --- Opening and saving (io/read, io/write) ---------------------------
  // Reads the file at path(), or sets up a new area when there is none.
  bool Open();
  bool Open(const std::string& file_path);
  // Writes the area in save_format(). When the file at path() is no longer
  // the one last read or written here, the user is asked before it is
  // overwritten.
  bool Commit(bool force = false);
  // The dialect a plain save writes: the application's current one, except
  // that an area read from an OLC file stays in the OLC form while the
  // current dialect is classic ROM 2.4 (the save must not lose what the
  // file held). A conversion says which form to take with take_form().
  AreaFormat save_format() const;
  void take_form(AreaFormat form) { read_format = form; }

  // --- File document ------------------------------------------------------
  const std::string& path() const { return path_; }
  void set_path(std::string file_path) { path_ = std::move(file_path); }
  // The file name without folders, or "Untitled" for a new area.
  std::string title() const;
  bool is_dirty() const { return dirty_; }
  // Clearing the mark says the document equals its file now; the history
  // clears it again when undo or redo come back to this state.
  void set_dirty(bool dirty = true) {
    dirty_ = dirty;
    if (!dirty) history_.mark_saved();
  }

  // --- Undo and redo ----------------------------------------------------------
  EditHistory& history() { return history_; }
  const EditHistory& history() const { return history_; }

  // --- Application settings, asked each time ------------------------------
  AppServices& app() const { return *app_; }
  AreaFormat format() const { return app_->file_format(); }

  // --- Views ----------------------------------------------------------------
  void attach(DocumentObserver* observer);
  void detach(DocumentObserver* observer);
  void notify(int event, int collection, int position, const TMercObj* removed = nullptr);
  void notify_revert();
  void notify_reloaded();

  // --- Lookups by vnum (first in list order, 16-bit comparison) -----------
  TRoom* find_room(int32_t vnum) const { return rooms.find(vnum); }
  TObject* find_object(int32_t vnum) const { return objects.find(vnum); }
  TMobile* find_mobile(int32_t vnum) const { return mobiles.find(vnum); }

  // --- Whole-area operations ----------------------------------------------
  // Links exits to their destination rooms once a load is complete.
  void link_exits();
  // Renumbers rooms, mobiles, objects and programs from a first vnum,
  // following every reference inside the area: exits, their keys, the
  // recall room, object values that name a vnum, resets, shops and trigger
  // lines. Each next-vnum counter then
  // stands just past its kind. The caller checks the range first
  // (renumber_fits in docops/area_ops.h). Closing gaps gives each kind
  // F, F+1, ... in list order; keeping them moves every vnum by the same
  // offset, so that the lowest becomes F. The history keeps the fields it
  // moved; a renumber that moves nothing marks nothing and tells no view.
  void renumber(int first_vnum, RenumberMode mode = RenumberMode::CloseGaps);
  // The lowest and highest vnum of any room, mobile or object; {0, -1}
  // for an area without any.
  std::pair<int, int> vnum_span() const;

  // Keeps a removed record alive until the document is destroyed, since
  // exits, notifications and the undo history may still refer to it.
  void retire(std::unique_ptr<TMercObj> record);
  // Hands a retired record back (undo puts it into its list again);
  // nullptr when the record was never retired.
  std::unique_ptr<TMercObj> unretire(const TMercObj* record);

  // --- Header ---------------------------------------------------------------
  std::string name;
  int16_t recall = -1;
  TAreaData area_data;
  int areadata_end = 0;
  std::string short_name;
  // The range the ROM 2.4 header names when the builder gave one (a new
  // area, the control panel); without one the header derives it from the
  // rooms, as it always did for the files read.
  std::optional<AreaVnumRange> vnum_range;
  int is_open = 0;
  // The OLC header keys and the #MOBPROGS code records, in vnum order.
  TOlcHeader olc;
  std::vector<TMobProgCode> programs;
  // The MOBprogram files the area names, as they were read.
  std::vector<TProgramFile> program_files;

  // Load progress, shown in a load report.
  std::string section_name;
  std::string last_success;
  // The report of the last failed load; empty otherwise.
  std::string load_report;
  // The dialect of the last successful load (a save in another one is a
  // conversion); none for a new area.
  std::optional<AreaFormat> read_format;
  // How the lines of the saved file end: as in the file read, or as the
  // profile says for a new area. A document neither read nor set up as a
  // new area keeps the writers' own CR LF.
  LineEnding line_ending = LineEnding::CRLF;
  // The file at path() as last read or written here; none before either,
  // or when it could not be seen. A save compares it with the file now.
  std::optional<FileStamp> file_stamp;
  std::string stamped_path;
  void remember_file_stamp() {
    file_stamp = stamp_of(path_);
    stamped_path = path_;
  }
  // True when the file at path() is not the one last read or written here
  // (changed or gone); false also when nothing was read or written yet.
  bool file_changed_on_disk() const;

  // Next-vnum hints and defaults for new records.
  int16_t next_mob_vnum = -1;
  uint32_t new_mob_act = 64;
  uint32_t new_mob_affect = 0;
  int16_t next_obj_vnum = -1;
  int16_t next_room_vnum = -1;
  int32_t new_room_sector = 1;
  uint32_t new_room_flags = 0;

  // --- Collections ------------------------------------------------------------
  VnumRecordList<TMobile> mobiles;
  VnumRecordList<TObject> objects;
  VnumRecordList<TRoom> rooms;
  RecordList<THelpData> helps;
  RecordList<TShopData> shops;
  RecordList<TReset> resets;            // every reset in file order; owns the 'M' groups too
  RecordRefList<TMobReset> mob_resets;  // the 'M' resets of `resets`, in order

 private:
  // True when it changed a trigger line (the header aside).
  bool renumber_programs(int first_vnum, std::optional<int> offset);

  AppServices* app_;
  std::string path_;
  bool dirty_ = false;
  std::vector<DocumentObserver*> observers_;
  std::unordered_map<const TMercObj*, std::unique_ptr<TMercObj>> retired_;
  // Made last and destroyed first: the destructor first stops the
  // collections from reporting to it.
  EditHistory history_{*this};
};

}  // namespace brg
