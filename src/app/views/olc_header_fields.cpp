/*
 * Edits the Builders line and Security level of an area's OLC header in a group box that is
 * visible only when the area's save format uses the OLC form. fill() copies the document's values
 * into the two fields and remembers what it showed, so edited() can compare against it. check()
 * rejects Builders text that line_text refuses, reporting it as not Latin-1 and leaving the field
 * selected. store() converts the text again and hands both values to store_olc_header.
 */
#include "app/views/olc_header_fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "app/app/qt_text.h"
#include "app/dialogs/latin1_fields.h"
#include "core/ui/user_interaction.h"
#include "core/docops/area_ops.h"
#include "core/model/area_document.h"

namespace brg::app {
namespace {

// The security levels builders are given in the game.
constexpr int kLowestSecurity = 0;
constexpr int kHighestSecurity = 9;

}  // namespace

OlcHeaderFields::OlcHeaderFields(TAreaDocument& doc, QWidget* parent)
    : QGroupBox(QStringLiteral(" OLC Header "), parent), doc_(&doc) {
  builders_ = new QLineEdit(this);
  security_ = new QSpinBox(this);
  fill();

  auto* form = new QFormLayout(this);
  auto* builders_label = new QLabel(QStringLiteral("B&uilders:"), this);
  builders_label->setBuddy(builders_);
  form->addRow(builders_label, builders_);
  auto* security_label = new QLabel(QStringLiteral("Se&curity:"), this);
  security_label->setBuddy(security_);
  form->addRow(security_label, security_);
}

void OlcHeaderFields::fill() {
  builders_->setText(to_qt(doc_->olc.builders));
  builders_->setCursorPosition(0);
  // A value outside the usual levels is kept, not clamped.
  const int security = doc_->olc.security;
  // The range widens to take in the stored value, so setValue never clamps it: a stored 12 gives
  // the range 0 to 12, and a stored -1 gives -1 to 9.
  security_->setRange(std::min(kLowestSecurity, security), std::max(kHighestSecurity, security));
  security_->setValue(security);
  // The text is read back from the field after setText, so edited() compares against exactly what
  // the field holds.
  shown_builders_ = builders_->text();
  shown_security_ = security;
  setVisible(shown_for(*doc_));
}

bool OlcHeaderFields::edited() const {
  return builders_->text() != shown_builders_ || security_->value() != shown_security_;
}

bool OlcHeaderFields::shown_for(const TAreaDocument& doc) { return dialect(doc.save_format()).olc_form; }

bool OlcHeaderFields::check() {
  // Hidden fields never block saving: with no OLC form the check passes whatever the field holds.
  if (!shown_for(*doc_) || line_text(builders_->text(), doc_->olc.builders)) return true;
  doc_->app().ui().error(kCaptionApp, kNotLatin1Message);
  builders_->setFocus();
  builders_->selectAll();
  return false;
}

bool OlcHeaderFields::store() {
  // With no OLC form nothing is stored and no change is reported.
  if (!shown_for(*doc_)) return false;
  const std::optional<std::string> builders = line_text(builders_->text(), doc_->olc.builders);
  return builders && store_olc_header(*doc_, *builders, security_->value());
}

}  // namespace brg::app
