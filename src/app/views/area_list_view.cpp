#include "app/views/area_list_view.h"

#include <QListView>
#include <QMainWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app/change_burst.h"
#include "app/app/commands.h"
#include "app/app/editor_registry.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/dialogs/find_results_dialog.h"
#include "app/views/area_list_model.h"
#include "app/views/list_box.h"
#include "app/views/room_selection.h"
#include "app/views/uniform_line_delegate.h"
#include "core/docops/paste.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/docops/record_search.h"
#include "core/docops/reset_groups.h"
#include "core/model/area_document.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kSearchTextLimit = 255;
// A few lines stored one after another (a dialog's OK and its browsing)
// are each selected as they come.
constexpr int kLinesSelectedAtOnce = 8;

}  // namespace

std::span<const ListViewKind> list_view_kinds() {
  static const ListViewKind kinds[] = {
      {"Rooms", kRooms, false},  {"Objects", kObjects, false}, {"Mobiles", kMobiles, false},
      {"Helps", kHelps, false},  {"Shops", kShops, true},      {"Resets", kResets, true},
      {"Mob Resets", kMobResets, true},
  };
  return kinds;
}

TAreaListView::TAreaListView(TAreaDocument& doc, const ListViewKind& kind, EditorRegistry& editors, QWidget* parent)
    : TAreaView(doc, QString::fromLatin1(kind.view_name), parent),
      editors_(&editors),
      model_(std::make_unique<TAreaListModel>(doc, kind.collection, kind.rebuilds_on_removal)),
      list_(new TListBox(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);

  // Before the list box hears of a removal (and forgets its layout), the
  // place is noted.
  connect(model_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { remember_place(true); });
  list_->setModel(model_.get());
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setWordWrap(false);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Every line gets the size of the widest drawn: a long list opens at
  // once, and the horizontal scroll bar reaches the end of the lines seen.
  auto* lines = new UniformLineDelegate([this] { list_->widest_line_changed(); }, list_);
  list_->setItemDelegate(lines);
  connect(list_, &TListBox::font_changed, this, [this, lines] {
    lines->forget_widths();
    list_->widest_line_changed();
  });
  setFocusProxy(list_);

  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    select_row(index.row());
    if (command_enabled(kCmEditItem)) edit_item();
  });
  connect(list_, &TListBox::delete_key, this, &TAreaListView::delete_on_key);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TAreaView::commands_changed);
  // A stored line is selected; of a step over the whole collection, only
  // its last line, once the step is over.
  auto* stored = new ChangeBurst([this] { select_row(last_stored_.row()); }, this, kLinesSelectedAtOnce);
  connect(model_.get(), &TAreaListModel::line_stored, this, [this, stored](int row) {
    last_stored_ = QPersistentModelIndex(model_->index(row));
    stored->changed();
  });
  connect(model_.get(), &TAreaListModel::line_removed, this, &TAreaListView::after_removal);
  connect(model_.get(), &TAreaListModel::rebuilding, this, &TAreaListView::remember_place);
  connect(model_.get(), &TAreaListModel::rebuilt, this, &TAreaListView::restore_place);
  connect(model_.get(), &QAbstractItemModel::rowsInserted, this, &TAreaView::commands_changed);
  connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, &TAreaView::commands_changed);

  select_row(0);
  if (kind.collection == kRooms) share_room_selection();
}

void TAreaListView::share_room_selection() {
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid())
      RoomSelection::instance().select(document(), room_at(document(), index.row()), this, RoomSelector::List);
  });
  RoomSelection::instance().follow(
      this, document(),
      [this](const TRoom* room) {
        const long row = room_position(document(), room);
        if (row >= 0) select_row(int(row));
      },
      RoomSelector::Map);
}

// The model is destroyed here, before the document can go, since it is
// attached to the document.
TAreaListView::~TAreaListView() {
  list_->setModel(nullptr);
  model_.reset();
}

int TAreaListView::collection() const { return model_->collection(); }

int TAreaListView::selected_row() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TAreaListView::select_row(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  QModelIndex index = model_->index(row);
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(index);
}

void TAreaListView::clear_selection() {
  list_->selectionModel()->clearSelection();
  list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

int TAreaListView::top_row() const {
  QModelIndex top = list_->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

void TAreaListView::remember_place(bool keep_place) {
  kept_selection_ = keep_place ? selected_row() : 0;
  kept_top_ = keep_place ? top_row() : 0;
}

void TAreaListView::restore_place(bool keep_place) {
  if (!keep_place) {
    select_row(0);
    return;
  }
  const int rows = model_->rowCount();
  if (rows == 0) return;
  // The remembered line first brings itself into view; then the remembered
  // top line goes back to the top.
  if (kept_selection_ >= 0) select_row(qMin(kept_selection_, rows - 1));
  list_->scrollTo(model_->index(qMin(kept_top_, rows - 1)), QAbstractItemView::PositionAtTop);
}

// The list keeps its top line. The line that followed a removed selected
// line takes its place in the selection, as the list's Down-arrow key would
// move it; at the end, the new last line.
void TAreaListView::after_removal(int row) {
  const int rows = model_->rowCount();
  if (rows == 0) return;
  const int top = kept_top_ > row ? kept_top_ - 1 : kept_top_;
  list_->scrollTo(model_->index(qBound(0, top, rows - 1)), QAbstractItemView::PositionAtTop);
  if (kept_selection_ == row || selected_row() < 0) select_row(qMin(row, rows - 1));
}

bool TAreaListView::command_enabled(int command) const {
  const bool selected = selected_row() >= 0;
  switch (command) {
    case kCmEditItem: return selected && editors_->has_editor(collection());
    case kCmEditAdd: return editors_->has_editor(collection());
    case kCmEditDelete:
    case kCmEditCopy:
    case kCmEditCut: return selected;
    case kCmEditPaste: return collection() != kHelps;
    case kCmFind:
    case kCmFindNext: return true;
    default: return false;
  }
}

void TAreaListView::run_command(int command) {
  if (!command_enabled(command)) return;
  switch (command) {
    case kCmEditItem: edit_item(); break;
    case kCmEditAdd: add(); break;
    case kCmEditDelete: delete_item(); break;
    case kCmEditCopy: copy(); break;
    case kCmEditCut: cut(); break;
    case kCmEditPaste: paste(); break;
    case kCmFind: find(); break;
    case kCmFindNext: find_next(); break;
    default: break;
  }
}

void TAreaListView::edit_item() {
  int row = selected_row();
  if (row >= 0) edit_record(document(), *editors_, collection(), row);
}

void TAreaListView::add() { edit_record(document(), *editors_, collection(), -1); }

void TAreaListView::delete_item() {
  int row = selected_row();
  if (row >= 0) delete_record(document(), collection(), row);
}

// The Del key: as the menu's Delete, with its questions, but never without
// a question first, so that a stray key deletes nothing. A reset that takes
// others with it asks its own question, naming them.
void TAreaListView::delete_on_key() {
  const int row = selected_row();
  if (row < 0 || !command_enabled(kCmEditDelete)) return;
  if (collection() != kResets || delete_reset_question(document(), row).empty()) {
    const QString question = QStringLiteral("Delete %1?").arg(model_->line_text(row).simplified());
    if (!document().app().ui().ask_yes_no(kCaptionApp, from_qt(question))) return;
  }
  delete_item();
}

void TAreaListView::copy() {
  int row = selected_row();
  if (row >= 0) copy_record(document(), collection(), row);
}

void TAreaListView::cut() {
  int row = selected_row();
  if (row >= 0) cut_record(document(), collection(), row);
}

void TAreaListView::paste() {
  PasteResult result = paste_record(document(), collection());
  if (!result.pasted) return;
  select_row(int(result.position));
  if (result.note.empty()) return;
  if (auto* main = qobject_cast<QMainWindow*>(window())) main->statusBar()->showMessage(to_qt(result.note), 10000);
}

// Find looks at every text of the records, not only at their lines; it
// selects the first match and lists all of them. Finding nothing leaves the
// selection where it was.
void TAreaListView::find() {
  std::optional<std::string> text =
      document().app().ui().input_line(kCaptionApp, "Search string:", from_qt(search_), kSearchTextLimit);
  if (!text) return;
  search_ = to_qt(*text).left(kSearchTextLimit);
  const std::string needle = from_qt(search_);
  const long first = find_record(document(), collection(), 0, needle);
  if (first < 0) {
    document().app().ui().inform(kCaptionApp, "Not found");
    return;
  }
  select_row(int(first));
  show_results(search_records(document(), collection(), needle));
}

void TAreaListView::find_next() {
  const int from = selected_row() + 1;
  if (from >= model_->rowCount()) {
    system_beep();  // nothing follows the last line
    return;
  }
  const long next = find_record(document(), collection(), from, from_qt(search_));
  if (next < 0) {
    document().app().ui().inform(kCaptionApp, "Not found");
    return;
  }
  select_row(int(next));
}

void TAreaListView::show_results(const std::vector<SearchHit>& hits) {
  if (!results_) {
    results_ = new TFindResultsDialog(this);
    connect(results_, &TFindResultsDialog::record_chosen, this, [this](int row) {
      select_row(row);
      list_->setFocus();
    });
  }
  QStringList records;
  records.reserve(qsizetype(hits.size()));
  for (const SearchHit& hit : hits) records.append(model_->line_text(int(hit.position)));
  results_->setWindowTitle(QStringLiteral("Find Results - %1").arg(view_name()));
  results_->show_hits(search_, hits, records);
  results_->show();
  results_->raise();
}

std::optional<QStringList> TAreaListView::print_lines() const {
  QStringList lines;
  const int rows = model_->rowCount();
  lines.reserve(rows);
  for (int row = 0; row < rows; ++row) lines.append(model_->line_text(row));
  return lines;
}

}  // namespace brg::app
