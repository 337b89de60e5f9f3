/*
 * Colours each line of a program by the token classes that classify_line gives under the chosen
 * language. formats_ holds one format per class, indexed by the class's value.
 */
#include "app/editors/prog_highlighter.h"

#include "app/app/qt_text.h"

namespace brg::app {
namespace {

QTextCharFormat make_format(const QColor& colour, bool bold = false, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  format.setFontItalic(italic);
  return format;
}

}  // namespace

ProgHighlighter::ProgHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  // Control words, checks and program commands are bold. Comments are grey italic.
  formats_[size_t(ProgTokenClass::Control)] = make_format(QColor(0x1f, 0x3f, 0xbf), true);
  formats_[size_t(ProgTokenClass::Check)] = make_format(QColor(0x00, 0x7f, 0x7f), true);
  formats_[size_t(ProgTokenClass::ProgramCommand)] = make_format(QColor(0x9f, 0x1f, 0x9f), true);
  formats_[size_t(ProgTokenClass::Command)] = make_format(QColor(0x2f, 0x6f, 0x1f));
  formats_[size_t(ProgTokenClass::Code)] = make_format(QColor(0xbf, 0x2f, 0x1f));
  formats_[size_t(ProgTokenClass::Number)] = make_format(QColor(0xaf, 0x5f, 0x00));
  formats_[size_t(ProgTokenClass::Comment)] = make_format(QColor(0x7f, 0x7f, 0x7f), false, true);
}

void ProgHighlighter::set_language(const ProgLanguage* language) {
  // Setting the same language again skips a full rehighlight.
  if (language == language_) return;
  language_ = language;
  rehighlight();
}

void ProgHighlighter::highlightBlock(const QString& text) {
  // Without a language, no format is set and the line stays plain.
  if (!language_) return;
  // Latin-1 keeps one character a byte, so the parts' offsets are the
  // block's positions.
  const std::string line = from_qt(text);
  for (const ProgToken& token : classify_line(*language_, line))
    setFormat(int(token.start), int(token.length), formats_[size_t(token.kind)]);
}

}  // namespace brg::app
