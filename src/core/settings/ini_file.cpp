/*
 * Keeps an INI file in memory as its raw lines plus an index of sections and keys, so a read looks
 * up one line and a write edits, inserts or appends single lines. parse splits the text into
 * lines_, then index_lines builds spans_, one per section header in file order, and first_span_,
 * mapping each lowered name to the first span of that name. Any edit that shifts lines must adjust
 * these indexes, as insert_line does, or rebuild them with index_lines. Changes only set dirty_;
 * flush joins the lines and replaces the file whole, and reload discards them.
 */
#include "core/settings/ini_file.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/io/atomic_file.h"
#include "core/io/regular_file.h"
#include "core/model/text_util.h"

namespace brg {
namespace {

// A CR counts as a blank, so a CR LF line trims the same as an LF line.
bool is_trimmed_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_trimmed_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_trimmed_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ascii_lower(c);
  return out;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> section_name(std::string_view line) {
  std::string_view text = trim(line);
  if (text.empty() || text.front() != '[') return std::nullopt;
  size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // For "[ Mobs ] junk" this gives "Mobs", since text after the first ']' is ignored; "[]" gives
  // an empty name that still opens a section.
  return trim(text.substr(1, close - 1));
}

bool starts_like_non_key(std::string_view text) {
  return !text.empty() && (text.front() == ';' || text.front() == '#' || text.front() == '[');
}

// The key of a "key=value" line; comments and section lines have none.
std::optional<std::string_view> key_of(std::string_view line) {
  // The test uses the trimmed line, so "  ; a=b" is a comment, while the key itself comes from the
  // untrimmed line.
  if (starts_like_non_key(trim(line))) return std::nullopt;
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return trim(line.substr(0, eq));
}

// Every caller passes a line holding '='; the value is all text after the first one, trimmed, so
// "a = b=c" gives "b=c".
std::string value_of(std::string_view line) { return std::string(trim(line.substr(line.find('=') + 1))); }

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { reload(); }

void IniFile::reload() {
  // A file that is not there, not readable or no regular file (a folder, a
  // pipe) reads as an empty one.
  parse(read_regular_file(path_).value_or(std::string()));
  // Memory now matches the file, whatever was read, so nothing is pending.
  dirty_ = false;
}

void IniFile::parse(const std::string& content) {
  lines_.clear();
  spans_.clear();
  first_span_.clear();
  final_newline_ = true;

  // The first line end sets the style for new lines: CR LF only when the first '\n' has a '\r'
  // before it; a file with no '\n' counts as LF.
  size_t first_lf = content.find('\n');
  const bool crlf = first_lf != std::string::npos && first_lf > 0 && content[first_lf - 1] == '\r';
  line_end_ = std::string_view(crlf ? "\r\n" : "\n");

  size_t start = 0;
  while (start < content.size()) {
    size_t lf = content.find('\n', start);
    // The last piece has no '\n'; remembering that lets flush write "a\nb" back without adding
    // one, while "a\n\n" becomes lines "a" and "" and returns unchanged.
    if (lf == std::string::npos) {
      lines_.push_back(content.substr(start));
      final_newline_ = false;
      break;
    }
    lines_.push_back(content.substr(start, lf - start));
    start = lf + 1;
  }
  index_lines();
}

void IniFile::index_lines() {
  spans_.clear();
  first_span_.clear();
  // Lines before the first header belong to no span, so their keys are never indexed or read.
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (auto name = section_name(lines_[i])) {
      // Each header closes the previous span; the last span runs to the end of the file.
      if (!spans_.empty()) spans_.back().end = i;
      spans_.push_back(Span{i, lines_.size(), {}});
      // try_emplace keeps the first of two sections with one name, so lookups and writes see only
      // that span, though the later one stays in spans_.
      first_span_.try_emplace(lowered(*name), spans_.size() - 1);
    } else if (!spans_.empty()) {
      // Offsets from the header stay valid when insert_line shifts the header; a repeated key
      // keeps its first line.
      if (auto key = key_of(lines_[i]))
        spans_.back().keys.try_emplace(lowered(*key), i - spans_.back().header);
    }
  }
}

const IniFile::Span* IniFile::find_span(const std::string& section) const {
  auto it = first_span_.find(lowered(trim(section)));
  // The pointer is into spans_, so callers use it before anything changes spans_.
  return it == first_span_.end() ? nullptr : &spans_[it->second];
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const Span* span = find_span(section);
  if (!span) return fallback;
  auto it = span->keys.find(lowered(trim(key)));
  if (it == span->keys.end()) return fallback;
  return value_of(lines_[span->header + it->second]);
}

int IniFile::read_int(const std::string& section, const std::string& key, int fallback) const {
  // An empty value counts like a missing key and gives the fallback.
  std::string text = read_string(section, key, std::string());
  if (text.empty()) return fallback;
  // Like the classic call: the leading decimal number counts, trailing text
  // is ignored; a value without one, or beyond an int, gives the default.
  std::optional<int64_t> value = leading_decimal(text);
  // The 64-bit result is checked against int range, so a value such as "5000000000" gives the
  // fallback rather than a wrapped number.
  if (!value || *value < INT_MIN || *value > INT_MAX) return fallback;
  return static_cast<int>(*value);
}

std::vector<std::pair<std::string, std::string>> IniFile::read_section(const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Span* span = find_span(section);
  if (!span) return entries;
  // Lines are scanned instead of the key map, so every repeated key is listed and keys keep their
  // case as written.
  for (size_t i = span->header + 1; i < span->end; ++i)
    if (auto key = key_of(lines_[i])) entries.emplace_back(std::string(*key), value_of(lines_[i]));
  return entries;
}

bool IniFile::has_section(const std::string& section) const { return find_span(section) != nullptr; }

bool IniFile::write_string(const std::string& section, const std::string& key, const std::string& value) {
  return write(section, key, value, false);
}

bool IniFile::write_string_exact_key(const std::string& section, const std::string& key,
                                     const std::string& value) {
  return write(section, key, value, true);
}

bool IniFile::remove_exact_key(const std::string& section, const std::string& key) {
  const Span* span = find_span(section);
  if (!span) return false;
  for (size_t i = span->header + 1; i < span->end; ++i) {
    // The line's key is trimmed, the argument is not, and the comparison includes case.
    if (auto k = key_of(lines_[i]); k && *k == key) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing shifts every later line, so all spans and offsets are rebuilt rather than
      // adjusted.
      index_lines();
      dirty_ = true;
      return true;
    }
  }
  return false;
}

bool IniFile::write_int(const std::string& section, const std::string& key, int value) {
  return write(section, key, std::to_string(value), false);
}

std::string IniFile::stored_line(const std::string& text) const {
  // lines_ hold only what precedes '\n', so on a CR LF file each stored line carries its own CR.
  return line_end_ == "\r\n" ? text + '\r' : text;
}

// Moves this span's end and both bounds of every later span down by one; key offsets are
// untouched, which holds only because write inserts after every key line of the span.
void IniFile::insert_line(size_t span_index, size_t at, std::string text) {
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
  spans_[span_index].end += 1;
  for (size_t s = span_index + 1; s < spans_.size(); ++s) {
    spans_[s].header += 1;
    spans_[s].end += 1;
  }
}

bool IniFile::write(const std::string& section_arg, const std::string& key_arg, const std::string& value,
                    bool exact_key) {
  // Trimmed here so the stored text matches what the trimmed lookups search for.
  const std::string section(trim(section_arg));
  const std::string key(trim(key_arg));
  // Text that would end the line early or read back as something else
  // could plant keys or sections of its own: refuse it.
  if (has_line_break(section) || section.find(']') != std::string::npos) return false;
  // A key starting with ';', '#' or '[' would read back as a comment or section, and one holding
  // '=' would split in two.
  if (key.empty() || has_line_break(key) || key.find('=') != std::string::npos || starts_like_non_key(key))
    return false;
  if (has_line_break(value)) return false;

  auto found = first_span_.find(lowered(section));
  // A new section goes at the end of the file with its key on the next line, offset 1; the section
  // keeps the caller's case in the file.
  if (found == first_span_.end()) {
    lines_.push_back(stored_line("[" + section + "]"));
    lines_.push_back(stored_line(key + "=" + value));
    // Set so the appended lines end with a newline like the others.
    final_newline_ = true;
    spans_.push_back(Span{lines_.size() - 2, lines_.size(), {{lowered(key), 1}}});
    first_span_.emplace(lowered(section), spans_.size() - 1);
    dirty_ = true;
    return true;
  }

  const size_t span_index = found->second;
  Span& span = spans_[span_index];
  std::optional<size_t> line;
  if (exact_key) {
    // The lowered map holds one entry for "A" and "a" together, pointing at the first, so an exact
    // match needs a scan.
    for (size_t i = span.header + 1; i < span.end && !line; ++i)
      if (auto k = key_of(lines_[i]); k && *k == key) line = i;
  } else if (auto it = span.keys.find(lowered(key)); it != span.keys.end()) {
    line = span.header + it->second;
  }

  if (line) {
    // An unchanged value keeps the line as the user formatted it.
    std::string& text = lines_[*line];
    // value_of trims, so writing "v" over "k = v" changes nothing and keeps the spacing.
    if (value_of(text) == value) return true;
    bool cr = !text.empty() && text.back() == '\r';
    // Everything up to '=' stays, key case and spacing included: "Key = old\r" written with "new"
    // becomes "Key =new\r".
    text = text.substr(0, text.find('=') + 1) + value + (cr ? "\r" : "");
    dirty_ = true;
    return true;
  }

  // A new key goes after the section's last key, before any blank lines or
  // comments that close the section.
  size_t at = span.header + 1;
  for (size_t i = span.end; i > span.header + 1; --i)
    if (key_of(lines_[i - 1])) {
      at = i;
      break;
    }
  // try_emplace keeps an existing lowered entry, so an exact write of "A" beside "a" leaves the
  // map pointing at "a".
  span.keys.try_emplace(lowered(key), at - span.header);
  insert_line(span_index, at, stored_line(key + "=" + value));
  dirty_ = true;
  return true;
}

bool IniFile::flush() {
  // With nothing pending nothing is written, even if the file on disk has changed meanwhile.
  if (!dirty_) return true;
  std::string content;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Lines are joined with '\n' only; any CR is already part of its line.
    if (i > 0) content += '\n';
    content += lines_[i];
  }
  if (final_newline_ && !lines_.empty()) content += '\n';

  const std::filesystem::path target(path_);
  if (target.has_parent_path()) {
    std::error_code ec;
    // Creates missing folders, so a first flush into a new config folder works.
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return false;
  }
  // A crash or a full disk must never leave the user's database half
  // written; settings keep no backup.
  if (!replace_file(path_, content, std::string())) return false;
  // Cleared only on success, so a failed write leaves the changes pending for another flush.
  dirty_ = false;
  return true;
}

std::string config_dir() {
  auto env = [](const char* name) -> std::string {
    const char* value = std::getenv(name);
    return value ? value : "";
  };
  // A variable that is set but empty counts as unset.
  if (std::string dir = env("BRAMBLEGATE_CONFIG_DIR"); !dir.empty()) return dir;
  if (std::string dir = env("XDG_CONFIG_HOME"); !dir.empty()) return dir + "/bramblegate";
  return env("HOME") + "/.config/bramblegate";
}

std::string path_in_folder(const std::string& folder, const std::string& file_name) {
  if (folder.empty()) return file_name;
  // A folder ending in '/' gets no second slash.
  return folder.back() == '/' ? folder + file_name : folder + "/" + file_name;
}

}  // namespace brg
