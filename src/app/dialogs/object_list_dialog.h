#pragma once

#include <QDialog>

class QListView;
class QLineEdit;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

class thornApp;
class RecordChoiceModel;

// "Objects": pick one object of the area. exec() returns Accepted with
// chosen_vnum() the object's vnum, or -1 when no line was selected.
class TObjectListDialog : public QDialog {
  Q_OBJECT

 public:
  TObjectListDialog(thornApp& app, TAreaDocument& doc, QWidget* parent = nullptr);
  int chosen_vnum() const;

  QListView* list() const { return list_; }
  QLineEdit* find_field() const { return find_; }
  // Selects a line, as a click would (-1: none).
  void select_row(int row);

  void accept() override;

 private:
  thornApp* app_;
  RecordChoiceModel* model_;
  QListView* list_;
  QLineEdit* find_;
  int chosen_ = -1;
  // The find field was typed into since a line was last selected: OK then
  // takes the line it names.
  bool find_typed_ = false;
};

}  // namespace brg::app
