#include "core/io/read/area_loader.h"

#include "core/model/shared_text.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/io/read/section_readers.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

constexpr const char* kOghamRefused = "Ogham file format is write-only.  Ogham files cannot be loaded.";
constexpr const char* kMobprogsNotEnabled =
    "Warning:  You have MOBprograms, but have selected no MOBprograms in your configuration.  Your "
    "MOBprograms will be stripped when you exit unless you go into 'File|File Format' and turn on "
    "MOBprogram support";
constexpr const char* kNewAreaName = "{ 5 35} B.R.G.  Prototype for New Area";
constexpr const char* kNewAreaShortName = "New Area";

void refuse_socials(LoadContext& ctx, AreaFormat) {
  load_error(ctx, "Reading #SOCIALS section", "BRG cannot read ROM socials");
}

void refuse_creator(LoadContext& ctx, AreaFormat) {
  load_error(ctx, "Reading #SOCIALS section", "BRG cannot read ROM creator section");
}

struct Section {
  const char* name;
  SectionReader* read;
  bool old_layout;  // #MOBOLD and #OBJOLD keep the Merc 2.x record layout
};

// Names are tested in this order.
constexpr Section kSections[] = {
    {"AREA", read_area_section, false},
    {"HELPS", read_helps_section, false},
    {"MOBILES", read_mobiles_section, false},
    {"MOBPROGS", read_mobprogs_section, false},
    {"OBJECTS", read_objects_section, false},
    {"RESETS", read_resets_section, false},
    {"ROOMS", read_rooms_section, false},
    {"SHOPS", read_shops_section, false},
    {"SPECIALS", read_specials_section, false},
    {"RECALL", read_recall_section, false},
    {"AREADATA", read_areadata_section, false},
    {"MOBOLD", read_mobiles_section, true},
    {"OBJOLD", read_objects_section, true},
    {"SOCIALS", refuse_socials, false},
    {"CREATOR", refuse_creator, false},
};

void read_sections(LoadContext& ctx) {
  for (;;) {
    if (skip_blanks(ctx) != '#') load_error(ctx, "Looking for new section", "# not found");
    std::string name = read_word(ctx, "Reading new section name");
    set_progress_text(ctx.doc.section_name, name);
    set_progress_text(ctx.doc.last_success, "<none>");
    if (!name.empty() && name[0] == '$') return;

    const Section* section = nullptr;
    for (const Section& s : kSections) {
      if (iequals(name, s.name)) {
        section = &s;
        break;
      }
    }
    if (!section) load_error(ctx, "Looking for a section", "BRG does not understand this section type");
    section->read(ctx, section->old_layout ? AreaFormat::Merc2 : ctx.current);
  }
}

// ROM 2.4 files come in two forms, told apart file by file: a file with
// anything of the OLC form is an OLC file, whichever ROM 2.4 dialect read it.
AreaFormat form_read(const LoadContext& ctx) {
  if (!dialect(ctx.current).rom24_layout) return ctx.current;
  return ctx.olc_form ? AreaFormat::ROM24OLC : AreaFormat::ROM24;
}

bool set_up_new_area(TAreaDocument& doc) {
  doc.name = kNewAreaName;
  doc.recall = -1;
  doc.line_ending = doc.app().new_area_line_ending();
  std::optional<std::string> entry = doc.app().ui().input_line(kCaptionApp, "Enter beginning VNUM", "9900", 7);
  if (!entry) return false;
  int16_t first = cut16(static_cast<int32_t>(leading_decimal(*entry).value_or(0)));
  // A new area has a name and a range of its own from the start, so that
  // its first save names them (the control panel edits both).
  doc.short_name = kNewAreaShortName;
  if (first > 0) doc.vnum_range = AreaVnumRange{first, std::min(first + 99, 32767)};
  doc.next_mob_vnum = first;
  doc.next_obj_vnum = first;
  doc.next_room_vnum = first;
  doc.is_open = 1;
  return true;
}

}  // namespace

bool load_area(TAreaDocument& doc, TextStream& in, const std::string& folder) {
  doc.is_open = 1;
  doc.next_mob_vnum = -1;
  doc.next_obj_vnum = -1;
  doc.next_room_vnum = -1;
  doc.load_report.clear();
  LoadContext ctx{doc, &in, doc.format(), folder.empty() ? std::string(".") : folder};
  {
    // What the file holds is where the undo history starts.
    EditHistory::Pause loading(doc.history());
    // Equal texts of the file share their bytes.
    TextPool texts;
    TextPool::Scope sharing(texts);
    try {
      read_sections(ctx);
    } catch (const LoadFailure& failure) {
      doc.load_report = failure.report();
      doc.app().ui().error(kCaptionUnhandled, failure.report());
      doc.history().forget();
      return false;
    }
    doc.link_exits();
    doc.read_format = form_read(ctx);
  }
  doc.history().forget();
  if (ctx.mobprogs_read && !doc.app().mobprogs_enabled()) doc.app().ui().inform(kCaptionBRG, kMobprogsNotEnabled);
  return true;
}

bool TAreaDocument::Open(const std::string& file_path) {
  set_path(file_path);
  return Open();
}

bool TAreaDocument::Open() {
  if (!dialect(format()).readable) {
    app().ui().error(kCaptionBRG, kOghamRefused);
    // The document stays empty but counts as open: lookups that open a
    // document first must not ask again (or load it behind the user's back
    // once the dialect has changed).
    is_open = 1;
    return true;
  }
  if (path().empty()) return set_up_new_area(*this);

  TextStream in;
  // Taken before the bytes are read, so that a write coming in between
  // shows at the next save.
  remember_file_stamp();
  if (!in.load_file(path())) return false;
  line_ending = in.line_ending();
  return load_area(*this, in, std::filesystem::path(path()).parent_path().string());
}

}  // namespace brg
