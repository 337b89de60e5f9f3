#pragma once

#include <QDockWidget>

#include "app/views/problems_model.h"

class QCheckBox;
class QTreeView;

namespace brg::app {

// "Problems": a dock below the documents listing what the world check
// found, one line per finding. It belongs to all open documents, not to
// one. Updating the list never takes the focus and keeps the selected
// line while its finding remains.
class TProblemsView : public QDockWidget {
  Q_OBJECT

 public:
  explicit TProblemsView(QWidget* parent = nullptr);

  void set_findings(std::vector<WorldFinding> findings);
  // The document the "Active document only" filter keeps.
  void set_active_document(const TAreaDocument* doc);

  // Moves the selection to the next (step 1) or previous (step -1) finding,
  // round the end, and answers it; null when the list is empty.
  const WorldFinding* step(int step);
  // Selects the first shown finding of a document.
  void select_first_of(const TAreaDocument* doc);

  TProblemsModel& model() { return model_; }
  QTreeView* list() const { return list_; }
  QCheckBox* errors_only_box() const { return errors_only_; }
  QCheckBox* active_only_box() const { return active_only_; }
  QCheckBox* ask_before_saving_box() const { return ask_before_saving_; }
  // The finding of the selected line, or null.
  const WorldFinding* selected() const;

 signals:
  // Double-click or Enter on a line.
  void open_requested(const WorldFinding& finding);

 private:
  // Runs a change of the model, then selects the line of the finding that
  // was selected before, if it is still shown.
  template <class Change>
  void keeping_selection(Change&& change);
  void select_row(int row);

  TProblemsModel model_;
  QTreeView* list_;
  QCheckBox* errors_only_;
  QCheckBox* active_only_;
  QCheckBox* ask_before_saving_;
  const TAreaDocument* active_ = nullptr;
};

}  // namespace brg::app
