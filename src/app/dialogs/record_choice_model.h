#pragma once

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace brg {
class TAreaDocument;
class TMercObj;
class UserInteraction;
}

namespace brg::app {

// The one-line descriptions of one collection (objects, mobiles, rooms) in
// list order with their vnums, shared by every list of a dialog that offers
// them: an area may hold 32767 objects, and a dialog with nineteen object
// lists keeps one copy of their lines. A line's text is made when it is
// first asked for (a list shows a screenful; only a search reads them all).
struct RecordLines {
  std::vector<const TMercObj*> records;
  std::vector<int> vnums;

  size_t size() const { return vnums.size(); }
  const QString& text(size_t line) const;

  static std::shared_ptr<const RecordLines> objects(const TAreaDocument& doc);
  static std::shared_ptr<const RecordLines> mobiles(const TAreaDocument& doc);
  static std::shared_ptr<const RecordLines> rooms(const TAreaDocument& doc);

  // The line of the first record with the vnum, -1 when there is none.
  int line_of(int vnum) const;

 private:
  mutable std::vector<QString> texts_;  // empty until made
  mutable std::vector<bool> made_;
};

// A choice list over shared lines: an optional "[none]" (vnum -1), the
// lines a filter keeps, and entries for values the list does not offer
// but a record holds ("#3001"). Each row carries its vnum in Qt::UserRole.
class RecordChoiceModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit RecordChoiceModel(std::shared_ptr<const RecordLines> lines, QObject* parent = nullptr);

  // New lines for a list that follows its collection; set_rows shows them.
  void set_lines(std::shared_ptr<const RecordLines> lines) { lines_ = std::move(lines); }
  // Rebuilds the rows; `keep` chooses lines by their position (all when empty).
  void set_rows(bool with_none, const std::function<bool(int line)>& keep = {});
  // The text of the first row, vnum -1, when the list offers one.
  void set_none_text(const QString& text) { none_text_ = text; }

  // The first row with the vnum; when there is none, an entry for it is
  // added (the record's own line if the collection has it, else "#%d").
  int row_for(int vnum);
  int vnum_at(int row) const;
  // The line position of a row (-1 for "[none]" and extra entries), and the
  // row of a line position (-1 when the filter left it out).
  int line_at(int row) const;
  int row_of_line(int line) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  static constexpr int kNoneRow = -1;
  // A row is a line position (>= 0), kNoneRow, or extra entry k as -2 - k.
  std::vector<int> rows_;
  std::vector<std::pair<QString, int>> extras_;
  std::shared_ptr<const RecordLines> lines_;
  bool with_none_ = false;
  QString none_text_ = QStringLiteral("[none]");
};

// A drop-down list of a choice model that stays quick on long lists and,
// once the user enters it, finds lines by any part typed into it.
QComboBox* new_choice_list(RecordChoiceModel* model, QWidget* parent);
// Lets the user type part of a line and pick from the lines holding it.
void make_searchable(QComboBox* combo);

// The vnum of the selected row, nullopt when nothing is selected.
std::optional<int> chosen_vnum(const QComboBox* combo);

// What a text typed into a choice list names: exactly one row, no row, or
// several. A text names a row, in this order, by its whole text, by its
// vnum ("#3009" or "3009"), by the whole name after the vnum and its marks
// ("(Blue Aura)"), by the start of its text or of that name, or by a part
// that no other row holds; case
// does not matter. An empty text names the row of vnum -1 ("[none]")
// where there is one.
struct NamedRow {
  enum Kind { One, None, Several };
  Kind kind = None;
  int row = -1;
};
NamedRow named_row(const QAbstractItemModel& model, const QString& typed);

// Before a dialog reads a searchable list: a typed text that names exactly
// one row selects it; one that names none or several is refused with a
// message, the focus goes to the list, and the answer is false. A list
// showing its selected row passes as it is.
bool take_typed_row(QComboBox* combo, UserInteraction& ui, const char* caption);
// The same for a find field over a list's model: the named row, or
// nullopt after the refusal (an empty field names no row and passes as -1).
std::optional<int> take_typed_row(QLineEdit* field, const QAbstractItemModel& model, UserInteraction& ui,
                                  const char* caption);

}  // namespace brg::app
