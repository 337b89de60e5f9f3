/*
 * Holds the application's settings read from the profile file, and owns the flag database for the
 * current file format, which keeps its data in the private file. The constructor reads each key
 * with a default and loads the database. set_file_format swaps databases and saves the old one
 * first. The recent-file and font calls write the profile at once, while save() writes the
 * remaining keys at exit. Any failed flush is reported to the user through report_unwritten.
 */
#include "core/settings/app_settings.h"

#include "core/flagdb/type_library.h"
#include "core/model/text_util.h"
#include "core/ui/user_interaction.h"

namespace brg {
namespace {

// The mobile dialog's field holds at most this many characters.
constexpr size_t kSpecFunMaxLength = 63;

}  // namespace

AppSettings::AppSettings(UserInteraction& ui, Clipboard& clipboard, std::string folder)
    : ui_(&ui),
      clipboard_(&clipboard),
      profile_(path_in_folder(folder, kProfileFileName)),
      private_(path_in_folder(folder, kPrivateFileName)) {
  x_font_ = profile_.read_int(kProfileSection, "xFont", 0);
  y_font_ = profile_.read_int(kProfileSection, "yFont", 0);
  // On this first call library_ is still null, so nothing is saved before the database loads.
  set_file_format(format_from_mode(profile_.read_int(kProfileSection, "Mode", 0)));
  mobprogs_ = profile_.read_int(kProfileSection, "MOBprogs", 1) != 0;
  undo_limit_ = profile_.read_int(kProfileSection, "UndoLimit", 200);
  // A limit below 1 falls back to 200.
  if (undo_limit_ < 1) undo_limit_ = 200;
  recent_.read(profile_, kProfileSection);
  reading_server_ = profile_.read_string(kProfileSection, "FromServer", "");
  new_area_line_ending_ =
      line_ending_from_name(profile_.read_string(kProfileSection, "LineEnding", "")).value_or(LineEnding::LF);
  autosave_minutes_ = profile_.read_int(kProfileSection, "AutosaveMinutes", 2);
  // 0 is kept and means off; only negatives fall back to 2.
  if (autosave_minutes_ < 0) autosave_minutes_ = 2;
}

AppSettings::~AppSettings() = default;

// A settings file that cannot be written is said once, not lost quietly:
// the user's database extensions live there.
void AppSettings::report_unwritten(IniFile& file) {
  if (!file.flush())
    ui_->error(kCaptionApp, "The settings could not be written to " + file.path() + ".");
}

void AppSettings::set_file_format(AreaFormat format) {
  if (library_) {
    library_->Save();
    report_unwritten(private_);
  }
  // The format goes through format_from_mode, the same path the profile's Mode value takes at
  // start-up.
  format_ = format_from_mode(static_cast<int>(format));
  // The old database is destroyed before the new one is made over the same private file.
  library_.reset();
  library_ = std::make_unique<TObjTypeLibrary>(database_name(format_), dialect(format_).database, private_);
}

void AppSettings::store_font(int x_font, int y_font) {
  // The font in use stays the one read at start-up; the new sizes take
  // effect at the next start.
  profile_.write_int(kProfileSection, "xFont", x_font);
  profile_.write_int(kProfileSection, "yFont", y_font);
  report_unwritten(profile_);
}

std::vector<std::string> AppSettings::extra_spec_funs() const {
  std::vector<std::string> names;
  for (int i = 0; i < kSpecFunSlots; ++i) {
    std::string name = profile_.read_string(kProfileSection, format("specfun%d", i), "");
    if (name.empty()) continue;
    // Longer names are cut to what the dialog field holds; empty slots are skipped.
    if (name.size() > kSpecFunMaxLength) name.resize(kSpecFunMaxLength);
    names.push_back(std::move(name));
  }
  return names;
}

void AppSettings::note_opened(const std::string& path, AreaFormat format) {
  recent_.opened(path, format);
  recent_.write(profile_, kProfileSection);
}

void AppSettings::forget_recent(const std::string& path) {
  recent_.remove(path);
  recent_.write(profile_, kProfileSection);
}

void AppSettings::save() {
  // The database and the private file are written before the profile keys.
  library_->Save();
  report_unwritten(private_);
  profile_.write_int(kProfileSection, "Mode", static_cast<int>(format_));
  profile_.write_int(kProfileSection, "MOBprogs", mobprogs_ ? 1 : 0);
  // Written once a server was chosen, so that choosing none clears it again.
  if (!reading_server_.empty() || !profile_.read_string(kProfileSection, "FromServer", "").empty())
    profile_.write_string(kProfileSection, "FromServer", reading_server_);
  // Likewise, LineEnding is written only when it is not LF or when the key already exists.
  if (new_area_line_ending_ != LineEnding::LF || !profile_.read_string(kProfileSection, "LineEnding", "").empty())
    profile_.write_string(kProfileSection, "LineEnding", line_ending_name(new_area_line_ending_));
  report_unwritten(profile_);
}

}  // namespace brg
