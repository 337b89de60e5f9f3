#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>

#include "core/mobprog/prog_syntax.h"

namespace brg::app {

// Colours a MOBprogram by the classes its server's language gives each
// part of a line; without a language the text stays plain.
class ProgHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit ProgHighlighter(QTextDocument* document);

  void set_language(const ProgLanguage* language);
  const ProgLanguage* language() const { return language_; }
  const QTextCharFormat& format_of(ProgTokenClass kind) const { return formats_[size_t(kind)]; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  const ProgLanguage* language_ = nullptr;
  std::array<QTextCharFormat, 7> formats_;
};

}  // namespace brg::app
