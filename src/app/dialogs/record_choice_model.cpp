#include "app/dialogs/record_choice_model.h"

#include <QComboBox>
#include <QEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "app/app/qt_text.h"
#include "core/model/area_document.h"

namespace brg::app {
namespace {

template <class List>
std::shared_ptr<const RecordLines> lines_of(const List& records) {
  auto lines = std::make_shared<RecordLines>();
  lines->texts.reserve(records.size());
  lines->vnums.reserve(records.size());
  for (const auto& record : records) {
    lines->texts.push_back(to_qt(record.describe()));
    lines->vnums.push_back(record.vnum);
  }
  return lines;
}

}  // namespace

std::shared_ptr<const RecordLines> RecordLines::objects(const TAreaDocument& doc) { return lines_of(doc.objects); }
std::shared_ptr<const RecordLines> RecordLines::mobiles(const TAreaDocument& doc) { return lines_of(doc.mobiles); }
std::shared_ptr<const RecordLines> RecordLines::rooms(const TAreaDocument& doc) { return lines_of(doc.rooms); }

int RecordLines::line_of(int vnum) const {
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
  const int count = int(lines_->texts.size());
  for (int line = 0; line < count; ++line)
    if (!keep || keep(line)) rows_.push_back(line);
  endResetModel();
}

int RecordChoiceModel::row_for(int vnum) {
  for (size_t row = 0; row < rows_.size(); ++row)
    if (vnum_at(int(row)) == vnum) return int(row);
  const int line = lines_->line_of(vnum);
  extras_.emplace_back(line >= 0 ? lines_->texts[size_t(line)] : QStringLiteral("#%1").arg(vnum), vnum);
  // Right after "[none]", where it is seen when the list opens.
  const int row = with_none_ ? 1 : 0;
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, -2 - int(extras_.size() - 1));
  endInsertRows();
  return row;
}

int RecordChoiceModel::vnum_at(int row) const {
  if (row < 0 || size_t(row) >= rows_.size()) return -1;
  const int entry = rows_[size_t(row)];
  if (entry == kNoneRow) return -1;
  if (entry < 0) return extras_[size_t(-2 - entry)].second;
  return lines_->vnums[size_t(entry)];
}

int RecordChoiceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant RecordChoiceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
  if (role == Qt::UserRole) return vnum_at(index.row());
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const int entry = rows_[size_t(index.row())];
  if (entry == kNoneRow) return QStringLiteral("[none]");
  if (entry < 0) return extras_[size_t(-2 - entry)].first;
  return lines_->texts[size_t(entry)];
}

void make_searchable(QComboBox* combo) {
  if (combo->isEditable()) return;
  auto* model = combo->model();
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  auto* completer = new QCompleter(model, combo);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setMaxVisibleItems(20);
  combo->setCompleter(completer);
  // Typed text that names no line gives way to the selected line again.
  QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, combo, [combo] {
    const QString selected = combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
    if (combo->lineEdit()->text() != selected) combo->setEditText(selected);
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
    const QSize text(fontMetrics().averageCharWidth() * kShownCharacters, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

  void showPopup() override {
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
  new SearchOnFocus(list);
  return list;
}

std::optional<int> chosen_vnum(const QComboBox* combo) {
  if (combo->currentIndex() < 0) return std::nullopt;
  return combo->itemData(combo->currentIndex(), Qt::UserRole).toInt();
}

}  // namespace brg::app
