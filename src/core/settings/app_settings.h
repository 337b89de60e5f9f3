#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/app_services.h"
#include "core/settings/ini_file.h"
#include "core/settings/recent_files.h"

namespace brg {

class TLibrary;

// Profile file holding the section "BRAMBLEGATE", and the private file of
// the flag database, both in config_dir().
inline constexpr const char* kProfileFileName = "bramblegate.ini";
inline constexpr const char* kPrivateFileName = "brg.ini";
inline constexpr const char* kProfileSection = "BRAMBLEGATE";
inline constexpr int kSpecFunSlots = 64;

// The application's settings and its flag database, shared by the editor,
// the command-line tool and the tests. The user interaction and the
// clipboard are supplied by whoever runs the core.
class AppSettings : public AppServices {
 public:
  // Reads Mode, MOBprogs, xFont and yFont from the profile and loads the
  // database of the current file format.
  AppSettings(UserInteraction& ui, Clipboard& clipboard, std::string folder = config_dir());
  ~AppSettings() override;

  AreaFormat file_format() const override { return format_; }
  bool mobprogs_enabled() const override { return mobprogs_; }
  TLibrary& library() override { return *library_; }
  UserInteraction& ui() override { return *ui_; }
  Clipboard& clipboard() override { return *clipboard_; }
  // Profile key UndoLimit: steps of each document's undo history.
  int undo_limit() const override { return undo_limit_; }

  // The areas open in the application, as whoever holds them lists them.
  std::vector<const TAreaDocument*> open_areas() const override {
    return open_areas_ ? open_areas_() : std::vector<const TAreaDocument*>{};
  }
  void set_open_areas(std::function<std::vector<const TAreaDocument*>()> list) { open_areas_ = std::move(list); }

  // Writes back the old database's changes, then loads the new one.
  void set_file_format(AreaFormat format);
  void set_mobprogs_enabled(bool on) { mobprogs_ = on; }
  // The stock server whose files are read (profile key FromServer); empty
  // when the dialect alone decides.
  std::string reading_server() const override { return reading_server_; }
  void set_reading_server(std::string server) { reading_server_ = std::move(server); }
  // Profile key LineEnding ("LF" or "CRLF"): how a new area's lines end.
  LineEnding new_area_line_ending() const override { return new_area_line_ending_; }
  void set_new_area_line_ending(LineEnding ending) { new_area_line_ending_ = ending; }
  // Profile key AutosaveMinutes: how often changed documents are written
  // to their recovery files; 0 turns that off.
  int autosave_minutes() const { return autosave_minutes_; }

  // Font sizes of the fixed font as read at start-up (0 = system choice).
  int x_font() const { return x_font_; }
  int y_font() const { return y_font_; }
  void store_font(int x_font, int y_font);

  // Extra special-function names offered by the mobile dialog.
  std::vector<std::string> extra_spec_funs() const;

  // The areas opened last; written to the profile as they change.
  const RecentFiles& recent_files() const { return recent_; }
  void note_opened(const std::string& path, AreaFormat format);
  void forget_recent(const std::string& path);

  // At exit: the database's changes, Mode, MOBprogs, FromServer and
  // LineEnding.
  void save();

  IniFile& profile() { return profile_; }
  IniFile& private_file() { return private_; }

 private:
  void report_unwritten(IniFile& file);

  UserInteraction* ui_;
  Clipboard* clipboard_;
  IniFile profile_;
  IniFile private_;
  AreaFormat format_ = AreaFormat::Merc2;
  bool mobprogs_ = true;
  std::string reading_server_;
  std::function<std::vector<const TAreaDocument*>()> open_areas_;
  int x_font_ = 0;
  int y_font_ = 0;
  int undo_limit_ = 200;
  LineEnding new_area_line_ending_ = LineEnding::LF;
  int autosave_minutes_ = 2;
  RecentFiles recent_;
  std::unique_ptr<TLibrary> library_;
};

}  // namespace brg
