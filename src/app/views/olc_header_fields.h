#pragma once

#include <QGroupBox>

class QLineEdit;
class QSpinBox;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

// The OLC header's Builders and Security, on the control panel of an area
// kept in the OLC form of ROM 2.4 (hidden for any other area).
class OlcHeaderFields : public QGroupBox {
  Q_OBJECT

 public:
  explicit OlcHeaderFields(TAreaDocument& doc, QWidget* parent = nullptr);

  // Whether the area is kept in the OLC form, so that the fields matter.
  static bool shown_for(const TAreaDocument& doc);

  QLineEdit* builders() const { return builders_; }
  QSpinBox* security() const { return security_; }

  // Whether the fields can be stored; otherwise the user has been told why
  // and the focus is on the field.
  bool check();
  // Shows the document's header as it is now.
  void fill();
  // Whether the builder has changed what fill() showed.
  bool edited() const;
  // Puts the fields into the document (nothing when unchanged); whether
  // anything changed.
  bool store();

 private:
  TAreaDocument* doc_;
  QLineEdit* builders_;
  QSpinBox* security_;
  QString shown_builders_;
  int shown_security_ = 0;
};

}  // namespace brg::app
