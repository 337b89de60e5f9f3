#pragma once

#include <QAbstractListModel>
#include <functional>

#include "app/views/area_view.h"
#include "core/ui/document_observer.h"

namespace brg::app {

class TListBox;

// The lines of the "MOBprograms" view: "#vnum: first line" of each program
// record of the area, read from the document as they are drawn.
class ProgramListModel : public QAbstractListModel, public DocumentObserver {
  Q_OBJECT

 public:
  explicit ProgramListModel(TAreaDocument& doc, QObject* parent = nullptr);
  ~ProgramListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  int row_of(int32_t vnum) const;
  int32_t vnum_at(int row) const;

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override { rebuild(); }

 signals:
  void rebuilding();
  void rebuilt();

 private:
  void rebuild();

  TAreaDocument* doc_;
  int rows_ = 0;
};

// "MOBprograms": the area's program records, one line each, with Add,
// Edit (Enter, a double click), Delete, Copy, Cut and Paste. The selection
// stays on its program across changes.
class TProgramsView : public TAreaView {
  Q_OBJECT

 public:
  static constexpr const char* kViewName = "MOBprograms";

  // `edit` opens a program in its editor; `is_new` for one Add made.
  using Editor = std::function<void(TAreaDocument&, int32_t vnum, bool is_new)>;
  TProgramsView(TAreaDocument& doc, Editor edit, QWidget* parent = nullptr);

  bool command_enabled(int command) const override;
  void run_command(int command) override;
  std::optional<QStringList> print_lines() const override;

  TListBox& list() const { return *list_; }
  int32_t selected_vnum() const;
  void select_vnum(int32_t vnum);

  void edit_item();
  void add();
  void delete_item();
  void delete_on_key();
  void copy();
  void cut();
  void paste();

 private:
  ProgramListModel* model_;
  TListBox* list_;
  Editor edit_;
  int32_t kept_ = 0;
};

}  // namespace brg::app
