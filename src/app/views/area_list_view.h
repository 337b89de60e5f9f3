#pragma once

#include <QPersistentModelIndex>
#include <QString>
#include <span>

#include "app/views/area_view.h"
#include "app/views/list_box.h"
#include "core/docops/record_search.h"

namespace brg::app {

class EditorRegistry;
class TAreaListModel;
class TFindResultsDialog;

// The seven list views: their names, collections and behaviour on removal.
struct ListViewKind {
  const char* view_name;
  int collection;
  // The shop, reset and mobile-reset lists are built again on a removal so
  // that their grouping stays right; the others drop the removed line.
  bool rebuilds_on_removal;
};
// In the order the document templates are registered.
std::span<const ListViewKind> list_view_kinds();

// A view listing one collection of a document, one line per record, from
// which records are edited, added, deleted, cut, copied and searched.
class TAreaListView : public TAreaView {
  Q_OBJECT

 public:
  TAreaListView(TAreaDocument& doc, const ListViewKind& kind, EditorRegistry& editors, QWidget* parent = nullptr);
  ~TAreaListView() override;

  int collection() const;
  TAreaListModel& model() const { return *model_; }
  TListBox& list() const { return *list_; }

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
  void delete_on_key();
  void copy();
  void cut();
  // Adds the record on the clipboard; a vnum it had to change is said in
  // the main window's status bar.
  void paste();
  void find();
  void find_next();

  const QString& search_text() const { return search_; }
  // The results of the last Find, or nullptr before the first.
  TFindResultsDialog* find_results() const { return results_; }

 private:
  void remember_place(bool keep_place);
  void restore_place(bool keep_place);
  void after_removal(int row);
  // The Rooms list tells the maps of its document what it selects and
  // follows what they select.
  void share_room_selection();
  void show_results(const std::vector<SearchHit>& hits);

  EditorRegistry* editors_;
  std::unique_ptr<TAreaListModel> model_;
  TListBox* list_;
  QString search_;
  TFindResultsDialog* results_ = nullptr;
  int kept_selection_ = -1;
  int kept_top_ = 0;
  QPersistentModelIndex last_stored_;  // to be selected at the end of a burst
};

}  // namespace brg::app
