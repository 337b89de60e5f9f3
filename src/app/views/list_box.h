#pragma once

#include "app/views/uniform_list_view.h"

namespace brg::app {

// The list box of a list view. Every line has the same size (one font, one
// line height, the width of the widest line drawn), so a list of 32767
// lines is laid out without measuring them: only the lines drawn are
// shaped. Its delegate gives that one size.
// Del, without modifiers, is offered to the view as delete_key().
class TListBox : public UniformListView {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent = nullptr);

  // Whether every line has its place.
  bool laid_out() const;
  // The lines' widest width changed: the lines are laid out again.
  void widest_line_changed();

 signals:
  void delete_key();
  void font_changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool relayout_due_ = false;
};

}  // namespace brg::app
