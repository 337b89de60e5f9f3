/*
 * Supplies the drop-down lists that choose an area record by vnum. RecordLines holds one
 * collection's record pointers and vnums, built once and shared by every list. RecordChoiceModel
 * turns them into rows, with an optional "[none]" row and extra entries for held values.
 * new_choice_list puts a model into a combo that sizes itself without reading any line and becomes
 * searchable on first focus. named_row resolves typed text to one row, no row, or several, and
 * take_typed_row applies it before a dialog reads the list, refusing unclear text.
 */
#include "app/dialogs/record_choice_model.h"

#include <QComboBox>
#include <QEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "app/app/qt_text.h"
#include "app/dialogs/record_fields.h"
#include "core/model/area_document.h"
#include "core/model/text_util.h"

namespace brg::app {
namespace {

template <class List>
std::shared_ptr<const RecordLines> lines_of(const List& records) {
  // Only pointers and vnums are copied here; the text of each line waits for RecordLines::text.
  auto lines = std::make_shared<RecordLines>();
  lines->records.reserve(records.size());
  lines->vnums.reserve(records.size());
  for (const auto& record : records) {
    lines->records.push_back(&record);
    lines->vnums.push_back(record.vnum);
  }
  return lines;
}

constexpr const char* kNamesNoRow =
    "\"%s\" names no line of the list: choose one, or type its vnum (#3001) or the start of its text.";
constexpr const char* kNamesSeveralRows =
    "\"%s\" fits more than one line of the list: type more of it, or the vnum (#3001).";

// The vnum a text such as "#3009" or "3009" gives.
std::optional<int> typed_vnum(const QString& text) {
  // "#3009" and "# 3009" give 3009, as does "3009"; a text with no digits fails, and a text
  // without "#" is not trimmed here.
  const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1).trimmed() : text;
  bool ok = false;
  const int vnum = digits.toInt(&ok);
  return ok ? std::optional<int>(vnum) : std::nullopt;
}

// The name after the vnum and the marks of a record's line ("#3001: The
// Temple", "#3000: (Blue Aura) the wizard").
QStringView name_part(const QString& line) {
  // Only a line that starts with "#" has a vnum prefix; other lines are taken whole as the name.
  const qsizetype colon = line.startsWith(QLatin1Char('#')) ? line.indexOf(QLatin1String(": ")) : -1;
  if (colon < 0) return line;
  QStringView name = QStringView(line).mid(colon + 2);
  // "#3000: (Blue Aura) the wizard" gives "(Blue Aura) the wizard" and then "the wizard"; a "("
  // with no ") " after it ends the loop and stays part of the name.
  while (name.startsWith(QLatin1Char('('))) {
    const qsizetype end = name.indexOf(QLatin1String(") "));
    if (end < 0) break;
    name = name.mid(end + 2);
  }
  return name;
}

bool shows_current_row(const QComboBox* combo) {
  const int current = combo->currentIndex();
  // The edit text equals the current row's text when the user has typed nothing else since the
  // last choice.
  return current >= 0 && combo->itemText(current) == combo->currentText();
}

void select_row(QComboBox* combo, int row) {
  // setCurrentIndex does nothing for the row already current, so here only the typed text is
  // replaced.
  if (row == combo->currentIndex()) {
    combo->setEditText(combo->itemText(row));
    return;
  }
  combo->setCurrentIndex(row);
  // Emitted by hand, so listeners react as if the user had picked the row.
  emit combo->activated(row);
}

std::string refusal_text(const NamedRow& named, const QString& typed) {
  // Any kind other than Several, including None, gets the no-row message.
  return format(named.kind == NamedRow::Several ? kNamesSeveralRows : kNamesNoRow, from_qt(typed.trimmed()).c_str());
}

}  // namespace

std::shared_ptr<const RecordLines> RecordLines::objects(const TAreaDocument& doc) { return lines_of(doc.objects); }
std::shared_ptr<const RecordLines> RecordLines::mobiles(const TAreaDocument& doc) { return lines_of(doc.mobiles); }
std::shared_ptr<const RecordLines> RecordLines::rooms(const TAreaDocument& doc) { return lines_of(doc.rooms); }

// The records stay alive while the document lives (a removed one is
// retired, not destroyed), so a line made late still names its record.
const QString& RecordLines::text(size_t line) const {
  // Both vectors are sized on the first call; made_ is kept separately because an empty QString
  // may also be a real line.
  if (texts_.empty()) {
    texts_.resize(records.size());
    made_.resize(records.size());
  }
  if (!made_[line]) {
    texts_[line] = to_qt(records[line]->describe());
    made_[line] = true;
  }
  return texts_[line];
}

int RecordLines::line_of(int vnum) const {
  // Linear scan; the first of any duplicate vnums wins.
  for (size_t i = 0; i < vnums.size(); ++i)
    if (vnums[i] == vnum) return int(i);
  return -1;
}

RecordChoiceModel::RecordChoiceModel(std::shared_ptr<const RecordLines> lines, QObject* parent)
    : QAbstractListModel(parent), lines_(std::move(lines)) {}

void RecordChoiceModel::set_rows(bool with_none, const std::function<bool(int line)>& keep) {
  beginResetModel();
  with_none_ = with_none;
  rows_.clear();
  extras_.clear();
  if (with_none) rows_.push_back(kNoneRow);
  const int count = int(lines_->size());
  for (int line = 0; line < count; ++line)
    if (!keep || keep(line)) rows_.push_back(line);
  endResetModel();
}

int RecordChoiceModel::row_for(int vnum) {
  // A vnum already shown, line or extra, is found here, so repeated calls add no second entry.
  for (size_t row = 0; row < rows_.size(); ++row)
    if (vnum_at(int(row)) == vnum) return int(row);
  const int line = lines_->line_of(vnum);
  // A vnum whose line the filter left out reuses that line's text; one absent from the collection
  // shows as "#9899".
  extras_.emplace_back(line >= 0 ? lines_->text(size_t(line)) : QStringLiteral("#%1").arg(vnum), vnum);
  // Right after "[none]", where it is seen when the list opens.
  const int row = with_none_ ? 1 : 0;
  beginInsertRows({}, row, row);
  // The first extra is stored as -2, the second as -3; each new one goes in at the same row, ahead
  // of the earlier ones.
  rows_.insert(rows_.begin() + row, -2 - int(extras_.size() - 1));
  endInsertRows();
  return row;
}

int RecordChoiceModel::vnum_at(int row) const {
  if (row < 0 || size_t(row) >= rows_.size()) return -1;
  const int entry = rows_[size_t(row)];
  if (entry == kNoneRow) return -1;
  // An entry of -3 reads extras_[1].
  if (entry < 0) return extras_[size_t(-2 - entry)].second;
  return lines_->vnums[size_t(entry)];
}

int RecordChoiceModel::line_at(int row) const {
  if (row < 0 || size_t(row) >= rows_.size()) return -1;
  return rows_[size_t(row)] >= 0 ? rows_[size_t(row)] : -1;
}

int RecordChoiceModel::row_of_line(int line) const {
  if (line < 0) return -1;
  // Rows keep the lines' order, after "[none]" and the extra entries.
  const auto first = std::find_if(rows_.begin(), rows_.end(), [](int entry) { return entry >= 0; });
  const auto found = std::lower_bound(first, rows_.end(), line);
  return found != rows_.end() && *found == line ? int(found - rows_.begin()) : -1;
}

int RecordChoiceModel::rowCount(const QModelIndex& parent) const {
  // A flat list: no index has children.
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RecordChoiceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  // UserRole answers the vnum for any role request, -1 for "[none]".
  if (role == Qt::UserRole) return vnum_at(index.row());
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const int entry = rows_[size_t(index.row())];
  if (entry == kNoneRow) return none_text_;
  if (entry < 0) return extras_[size_t(-2 - entry)].first;
  return lines_->text(size_t(entry));
}

void make_searchable(QComboBox* combo) {
  // An editable combo is left as it is, so a second call changes nothing.
  if (combo->isEditable()) return;
  auto* model = combo->model();
  combo->setEditable(true);
  // NoInsert keeps typed text from ever becoming a row.
  combo->setInsertPolicy(QComboBox::NoInsert);
  auto* completer = new QCompleter(model, combo);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  // MatchContains offers lines that hold the typed text anywhere, not only at the start.
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setMaxVisibleItems(20);
  combo->setCompleter(completer);
  // Enter, or leaving the list, selects the one line the text names; a
  // text that names none stays for OK to refuse.
  QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, combo, [combo] {
    // Only a text that names one row selects it; none or several leave the text for take_typed_row
    // to refuse.
    if (shows_current_row(combo)) return;
    if (const NamedRow named = named_row(*combo->model(), combo->currentText()); named.kind == NamedRow::One)
      select_row(combo, named.row);
  });
}

namespace {

// Makes a list searchable when the user first enters it: a dialog with
// many lists opens quicker, and most of them are never searched.
class SearchOnFocus : public QObject {
 public:
  explicit SearchOnFocus(QComboBox* combo) : QObject(combo) { combo->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* combo = static_cast<QComboBox*>(watched);
      // The filter removes itself and is deleted later, since it is still running inside its own
      // handler; returning false lets the combo take the focus as usual.
      combo->removeEventFilter(this);
      make_searchable(combo);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

namespace {

// A drop-down list whose size does not depend on its lines: QComboBox
// measures every line for its size hint and builds its popup at once,
// which on an area of 32767 objects and nineteen lists takes long.
class ChoiceList : public QComboBox {
 public:
  explicit ChoiceList(QWidget* parent) : QComboBox(parent) {}

  QSize sizeHint() const override {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The width is 28 average characters whatever the lines hold, so no line text is read to size
    // the list.
    const QSize text(fontMetrics().averageCharWidth() * kShownCharacters, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

  void showPopup() override {
    // Uniform sizes let the popup measure one row instead of all of them.
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
    QComboBox::showPopup();
  }

 private:
  static constexpr int kShownCharacters = 28;
};

}  // namespace

QComboBox* new_choice_list(RecordChoiceModel* model, QWidget* parent) {
  auto* list = new ChoiceList(parent);
  list->setMaxVisibleItems(20);
  list->setModel(model);
  // The filter is parented to the list, so a list that never gets focus deletes it along with
  // itself.
  new SearchOnFocus(list);
  return list;
}

std::optional<int> chosen_vnum(const QComboBox* combo) {
  if (combo->currentIndex() < 0) return std::nullopt;
  // itemData with UserRole comes from vnum_at, so "[none]" gives -1 rather than nullopt.
  return combo->itemData(combo->currentIndex(), Qt::UserRole).toInt();
}

NamedRow named_row(const QAbstractItemModel& model, const QString& typed) {
  const QString text = typed.trimmed();
  const int count = model.rowCount();
  auto text_at = [&](int row) { return model.index(row, 0).data(Qt::DisplayRole).toString(); };
  auto vnum_at = [&](int row) -> std::optional<int> {
    const QVariant vnum = model.index(row, 0).data(Qt::UserRole);
    return vnum.isValid() ? std::optional<int>(vnum.toInt()) : std::nullopt;
  };
  auto first_row = [&](auto&& fits) -> NamedRow {
    for (int row = 0; row < count; ++row)
      if (fits(row)) return {NamedRow::One, row};
    return {};
  };
  // Several rows that fit leave the choice to the user.
  auto only_row = [&](auto&& fits) -> NamedRow {
    NamedRow named;
    for (int row = 0; row < count; ++row) {
      if (!fits(row)) continue;
      if (named.kind == NamedRow::One) return {NamedRow::Several, -1};
      named = {NamedRow::One, row};
    }
    return named;
  };

  // An empty text picks the first row of vnum -1; a list without "[none]" answers None.
  if (text.isEmpty()) return first_row([&](int row) { return vnum_at(row) == -1; });
  // An exact whole-text match wins at once, even if other rows also hold the text as a part.
  if (NamedRow whole = first_row([&](int row) { return text_at(row).compare(text, Qt::CaseInsensitive) == 0; });
      whole.kind == NamedRow::One)
    return whole;
  if (const std::optional<int> vnum = typed_vnum(text)) {
    // "3009" picks the first row of vnum 3009; a vnum that no row holds falls through to the name
    // tests.
    if (NamedRow by_vnum = first_row([&](int row) { return vnum_at(row) == *vnum; }); by_vnum.kind == NamedRow::One)
      return by_vnum;
  }
  // Two mobiles both named "the wizard" give Several, which is answered at once without trying the
  // weaker tests.
  if (NamedRow by_name = only_row([&](int row) { return name_part(text_at(row)).compare(text, Qt::CaseInsensitive) == 0; });
      by_name.kind != NamedRow::None)
    return by_name;
  // "#30" starts both "#3001: ..." and "#3002: ..." and so gives Several.
  const NamedRow by_start = only_row([&](int row) {
    const QString line = text_at(row);
    return line.startsWith(text, Qt::CaseInsensitive) || name_part(line).startsWith(text, Qt::CaseInsensitive);
  });
  if (by_start.kind != NamedRow::None) return by_start;
  // The last test answers None, One or Several as it finds them.
  return only_row([&](int row) { return text_at(row).contains(text, Qt::CaseInsensitive); });
}

bool take_typed_row(QComboBox* combo, UserInteraction& ui, const char* caption) {
  // A list that is not editable holds no typed text and always passes.
  if (!combo->isEditable() || shows_current_row(combo)) return true;
  const NamedRow named = named_row(*combo->model(), combo->currentText());
  if (named.kind == NamedRow::One) {
    select_row(combo, named.row);
    return true;
  }
  // The refusal shows the message and puts the focus on the list.
  refuse(combo, refusal_text(named, combo->currentText()), ui, caption);
  return false;
}

std::optional<int> take_typed_row(QLineEdit* field, const QAbstractItemModel& model, UserInteraction& ui,
                                  const char* caption) {
  // An empty field passes as -1, meaning no row, without any refusal.
  if (field->text().trimmed().isEmpty()) return -1;
  const NamedRow named = named_row(model, field->text());
  if (named.kind == NamedRow::One) return named.row;
  refuse(field, refusal_text(named, field->text()), ui, caption);
  return std::nullopt;
}

}  // namespace brg::app
