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
  builders_ = new QLineEdit(to_qt(doc.olc.builders), this);
  builders_->setCursorPosition(0);
  security_ = new QSpinBox(this);
  // A value outside the usual levels is kept, not clamped.
  security_->setRange(std::min(kLowestSecurity, int(doc.olc.security)), std::max(kHighestSecurity, int(doc.olc.security)));
  security_->setValue(doc.olc.security);

  auto* form = new QFormLayout(this);
  auto* builders_label = new QLabel(QStringLiteral("B&uilders:"), this);
  builders_label->setBuddy(builders_);
  form->addRow(builders_label, builders_);
  auto* security_label = new QLabel(QStringLiteral("Se&curity:"), this);
  security_label->setBuddy(security_);
  form->addRow(security_label, security_);
  setVisible(shown_for(doc));
}

bool OlcHeaderFields::shown_for(const TAreaDocument& doc) { return dialect(doc.save_format()).olc_form; }

bool OlcHeaderFields::check() {
  if (!shown_for(*doc_) || line_text(builders_->text(), doc_->olc.builders)) return true;
  doc_->app().ui().error(kCaptionApp, kNotLatin1Message);
  builders_->setFocus();
  builders_->selectAll();
  return false;
}

void OlcHeaderFields::store() {
  if (!shown_for(*doc_)) return;
  if (std::optional<std::string> builders = line_text(builders_->text(), doc_->olc.builders))
    store_olc_header(*doc_, *builders, security_->value());
}

}  // namespace brg::app
