#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brg {

// An INI file read and written the way the classic private-profile calls
// do it: sections and keys match without regard to case, a missing file or
// key gives the default, and writing a key changes that one line, keeping
// every other line, section and comment as it was.
//
// The file is read once and kept in memory; writes go to disk on flush().
// Comment lines begin with ';' or '#'. The file's own line ends are kept.
class IniFile {
 public:
  explicit IniFile(std::string path);

  const std::string& path() const { return path_; }

  std::string read_string(const std::string& section, const std::string& key, const std::string& fallback) const;
  int read_int(const std::string& section, const std::string& key, int fallback) const;
  // Every key=value line of a section, in file order; lines without '='
  // are left out. Empty when the section is missing.
  std::vector<std::pair<std::string, std::string>> read_section(const std::string& section) const;
  bool has_section(const std::string& section) const;

  // False (and nothing written) when a section, key or value holds a line
  // break, or a key holds '=' or a section ']': such text would change the
  // file's structure.
  bool write_string(const std::string& section, const std::string& key, const std::string& value);
  bool write_int(const std::string& section, const std::string& key, int value);
  // As write_string, but the key matches only when its case matches too:
  // for keys such as flag letters, where "A" and "a" are different keys.
  bool write_string_exact_key(const std::string& section, const std::string& key, const std::string& value);
  // Removes the first line of a section whose key matches exactly (case
  // included); every other line stays. False when there is none.
  bool remove_exact_key(const std::string& section, const std::string& key);

  // Writes the file if it changed; false when it could not be written.
  bool flush();
  // Reads the file again, dropping unflushed changes.
  void reload();

 private:
  // Lines [header, end) of one section; keys maps each lowered key to the
  // first line holding it, relative to the header.
  struct Span {
    size_t header = 0;
    size_t end = 0;
    std::unordered_map<std::string, size_t> keys;
  };

  void parse(const std::string& content);
  void index_lines();  // spans and keys from lines_
  const Span* find_span(const std::string& section) const;
  bool write(const std::string& section, const std::string& key, const std::string& value, bool exact_key);
  void insert_line(size_t span_index, size_t at, std::string text);
  std::string stored_line(const std::string& text) const;

  std::string path_;
  std::vector<std::string> lines_;  // without '\n'; a CR of a CR LF end stays
  bool dirty_ = false;
  std::string line_end_ = "\n";
  bool final_newline_ = true;
  std::vector<Span> spans_;                              // in file order
  std::unordered_map<std::string, size_t> first_span_;  // lowered name -> span
};

// The folder of the user's settings: $BRAMBLEGATE_CONFIG_DIR, else
// $XDG_CONFIG_HOME/bramblegate, else ~/.config/bramblegate.
std::string config_dir();

// A file of a folder ("" means the working folder).
std::string path_in_folder(const std::string& folder, const std::string& file_name);

}  // namespace brg
