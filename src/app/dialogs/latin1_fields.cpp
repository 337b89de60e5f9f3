/*
 * Turns text typed in the dialogs into the Latin-1 bytes kept in records, and turns record texts
 * back into editor text. Every conversion first goes through latin1_bytes, which refuses a text as
 * a whole. Multi-line texts reach the editor with "\n" line ends and come back with the line ends
 * of the original record. A field that still shows its original returns that original unchanged.
 */
#include "app/dialogs/latin1_fields.h"

#include "app/dialogs/tilde_notice.h"
#include "core/model/text_util.h"

namespace brg::app {

namespace {

// Each UTF-16 unit above 0xFF, a surrogate half included, refuses the whole text. An empty text
// gives empty bytes, not nothing.
std::optional<std::string> latin1_bytes(const QString& text) {
  std::string bytes;
  bytes.reserve(size_t(text.size()));
  for (QChar c : text) {
    if (c.unicode() > 0xFF) return std::nullopt;
    bytes += char(c.unicode());
  }
  return bytes;
}

}  // namespace

std::optional<std::string> record_text(const QString& text, bool one_line) {
  std::optional<std::string> bytes = latin1_bytes(text);
  if (!bytes) return std::nullopt;
  // Tildes are reported before area_text turns the bytes into their stored form; database_text
  // reports none.
  TildeWatch::saw(*bytes);
  return area_text(std::move(*bytes), one_line);
}

// Names of the database are no record texts: the dialogs say nothing of them.
std::optional<std::string> database_text(const QString& text) {
  std::optional<std::string> bytes = latin1_bytes(text);
  if (!bytes) return std::nullopt;
  return area_text(std::move(*bytes), true);
}

}  // namespace brg::app

namespace brg::app {

// Each CR LF or LF CR pair counts as one line end, but two equal bytes count as two:
// "a\r\nb\n\rc\rd" gives "a\nb\nc\nd", while "a\n\nb" keeps its empty line.
QString editor_text(const std::string& text) {
  QString out;
  out.reserve(qsizetype(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      const char other = c == '\r' ? '\n' : '\r';
      if (i + 1 < text.size() && text[i + 1] == other) ++i;
      out += QLatin1Char('\n');
    } else {
      out += QLatin1Char(c);
    }
  }
  return out;
}

std::optional<std::string> multi_line_text(const QString& edited, const std::string& original) {
  // An unchanged text keeps the record's bytes, including any mixed line ends the round trip
  // through editor_text would have evened out.
  if (edited == editor_text(original)) return original;
  std::string line_end = "\r\n";
  // The first line end decides: "x\n\ry" gives "\n\r", while "x\n\ny" gives "\n", because a second
  // byte equal to the first starts a new line.
  if (const size_t at = original.find_first_of("\r\n"); at != std::string::npos) {
    line_end = original.substr(at, 1);
    if (at + 1 < original.size() && (original[at + 1] == '\r' || original[at + 1] == '\n') &&
        original[at + 1] != original[at])
      line_end += original[at + 1];
  }
  const std::optional<std::string> plain = record_text(edited, false);
  if (!plain) return std::nullopt;
  std::string out;
  out.reserve(plain->size());
  for (char c : *plain) {
    if (c == '\n')
      out += line_end;
    else
      out += c;
  }
  return out;
}

std::optional<std::string> line_text(const QString& field, const std::string& original) {
  // The original is shown as Latin-1, so comparing with that decoding tells whether the user
  // touched the field.
  if (field == QString::fromLatin1(original.data(), qsizetype(original.size()))) return original;
  return record_text(field, true);
}

}  // namespace brg::app
