#pragma once

#include <QString>

#include "app/views/area_view.h"

class QListView;

namespace brg::app {

class EditorRegistry;
class TAreaListModel;

// A view listing one collection of a document, one line per record, from
// which records are edited, added, deleted, cut, copied and searched.
class TAreaListView : public TAreaView {
  Q_OBJECT

 public:
  TAreaListView(TAreaDocument& doc, int collection, const QString& view_name, EditorRegistry& editors,
                QWidget* parent = nullptr);
  ~TAreaListView() override;

  int collection() const;
  TAreaListModel& model() const { return *model_; }
  QListView& list() const { return *list_; }

  // The selected line, or -1.
  int selected_row() const;
  void select_row(int row);
  void clear_selection();
  int top_row() const;

  bool command_enabled(int command) const override;
  void run_command(int command) override;
  std::optional<QStringList> print_lines() const override;

  void edit_item();
  void add();
  void delete_item();
  void copy();
  void cut();
  void find();
  void find_next();

  const QString& search_text() const { return search_; }

 private:
  void remember_place(bool keep_place);
  void restore_place(bool keep_place);
  void after_removal(int row);

  EditorRegistry* editors_;
  std::unique_ptr<TAreaListModel> model_;
  QListView* list_;
  QString search_;
  int kept_selection_ = -1;
  int kept_top_ = 0;
};

// The seven list views: their names, collections and behaviour on removal.
struct ListViewKind {
  const char* view_name;
  int collection;
};
const ListViewKind* list_view_kinds(int& count);

}  // namespace brg::app
