#pragma once

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;

namespace brg {
class TAreaDocument;
}

namespace brg::app {

// The one-line descriptions of one collection (objects, mobiles, rooms) in
// list order with their vnums, read once and shared by every list of a
// dialog that offers them: an area may hold 32767 objects, and a dialog
// with nineteen object lists keeps one copy of their lines.
struct RecordLines {
  std::vector<QString> texts;
  std::vector<int> vnums;

  static std::shared_ptr<const RecordLines> objects(const TAreaDocument& doc);
  static std::shared_ptr<const RecordLines> mobiles(const TAreaDocument& doc);
  static std::shared_ptr<const RecordLines> rooms(const TAreaDocument& doc);

  // The line of the first record with the vnum, -1 when there is none.
  int line_of(int vnum) const;
};

// A choice list over shared lines: an optional "[none]" (vnum -1), the
// lines a filter keeps, and entries for values the list does not offer
// but a record holds ("#3001"). Each row carries its vnum in Qt::UserRole.
class RecordChoiceModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit RecordChoiceModel(std::shared_ptr<const RecordLines> lines, QObject* parent = nullptr);

  // Rebuilds the rows; `keep` chooses lines by their position (all when empty).
  void set_rows(bool with_none, const std::function<bool(int line)>& keep = {});

  // The first row with the vnum; when there is none, an entry for it is
  // added (the record's own line if the collection has it, else "#%d").
  int row_for(int vnum);
  int vnum_at(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  static constexpr int kNoneRow = -1;
  // A row is a line position (>= 0), kNoneRow, or extra entry k as -2 - k.
  std::vector<int> rows_;
  std::vector<std::pair<QString, int>> extras_;
  std::shared_ptr<const RecordLines> lines_;
  bool with_none_ = false;
};

// A drop-down list of a choice model that stays quick on long lists and,
// once the user enters it, finds lines by any part typed into it.
QComboBox* new_choice_list(RecordChoiceModel* model, QWidget* parent);
// Lets the user type part of a line and pick from the lines holding it.
void make_searchable(QComboBox* combo);

// The vnum of the selected row, nullopt when nothing is selected.
std::optional<int> chosen_vnum(const QComboBox* combo);

}  // namespace brg::app
