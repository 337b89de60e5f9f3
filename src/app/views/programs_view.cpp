/*
 * Lists an area's mob programs in a single-selection list and maps the edit commands onto
 * program_ops calls. ProgramListModel reads each line straight from the document's programs and
 * caches only the row count. It observes the document and resets itself when programs or mobiles
 * change. It emits rebuilding before the reset and rebuilt after it, so TProgramsView can save the
 * selected vnum and select it again, or the first program when it is gone. Selection is tracked by
 * vnum, with 0 meaning none, and editing goes through the Editor callback given at construction.
 */
#include "app/views/programs_view.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app/commands.h"
#include "app/app/qt_text.h"
#include "app/views/list_box.h"
#include "core/docops/program_ops.h"
#include "core/model/area_document.h"
#include "core/ui/user_interaction.h"

namespace brg::app {

ProgramListModel::ProgramListModel(TAreaDocument& doc, QObject* parent)
    : QAbstractListModel(parent), doc_(&doc), rows_(int(doc.programs.size())) {
  doc.attach(this);
}

// The document must still be alive when the model is destroyed, since it is detached here.
ProgramListModel::~ProgramListModel() { doc_->detach(this); }

int ProgramListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ProgramListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= int(doc_->programs.size())) return {};
  return to_qt(program_line(doc_->programs[size_t(index.row())]));
}

int ProgramListModel::row_of(int32_t vnum) const {
  for (size_t row = 0; row < doc_->programs.size(); ++row)
    if (doc_->programs[row].vnum == vnum) return int(row);
  return -1;
}

int32_t ProgramListModel::vnum_at(int row) const {
  // 0 stands for no program, which selected_vnum and the commands also treat as no selection.
  return row >= 0 && row < int(doc_->programs.size()) ? doc_->programs[size_t(row)].vnum : 0;
}

// Programs change only with the program records, a mobile's store (the
// program editor's OK) or an undo: a rebuild is cheap at their number.
void ProgramListModel::document_changed(int event, const ChangeHint& hint) {
  if (event == kProgramsChanged || hint.collection == kMobiles) rebuild();
}

void ProgramListModel::rebuild() {
  // rebuilding fires before the reset, so a listener can still read the selection on the old rows.
  emit rebuilding();
  beginResetModel();
  rows_ = int(doc_->programs.size());
  endResetModel();
  emit rebuilt();
}

TProgramsView::TProgramsView(TAreaDocument& doc, Editor edit, QWidget* parent)
    : TAreaView(doc, QString::fromLatin1(kViewName), parent),
      model_(new ProgramListModel(doc, this)),
      list_(new TListBox(this)),
      edit_(std::move(edit)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  list_->setModel(model_);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setUniformItemSizes(true);
  setFocusProxy(list_);

  // Enter and a double click both activate.
  connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
    select_vnum(model_->vnum_at(index.row()));
    edit_item();
  });
  connect(list_, &TListBox::delete_key, this, &TProgramsView::delete_on_key);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TAreaView::commands_changed);
  // Saves the selected vnum before the reset discards the selection.
  connect(model_, &ProgramListModel::rebuilding, this, [this] { kept_ = selected_vnum(); });
  connect(model_, &ProgramListModel::rebuilt, this, [this] {
    const int row = model_->row_of(kept_);
    // Reselects the saved program, or else the first; with no programs vnum_at(0) gives 0 and
    // select_vnum clears the selection.
    select_vnum(row >= 0 ? kept_ : model_->vnum_at(0));
    emit commands_changed();
  });
  select_vnum(model_->vnum_at(0));
}

int32_t TProgramsView::selected_vnum() const {
  const QModelIndex current = list_->currentIndex();
  // A current index that is not selected counts as nothing selected, so a cleared selection
  // disables the item commands.
  return current.isValid() && list_->selectionModel()->isSelected(current) ? model_->vnum_at(current.row()) : 0;
}

void TProgramsView::select_vnum(int32_t vnum) {
  const int row = model_->row_of(vnum);
  if (row < 0) {
    list_->clearSelection();
    return;
  }
  const QModelIndex index = model_->index(row);
  // Both the current index and the selection are set, because selected_vnum requires both.
  list_->setCurrentIndex(index);
  list_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(index);
}

bool TProgramsView::command_enabled(int command) const {
  const bool selected = selected_vnum() != 0;
  switch (command) {
    case kCmEditItem:
    case kCmEditDelete:
    case kCmEditCopy:
    case kCmEditCut: return selected;
    case kCmEditAdd:
    case kCmEditPaste: return true;
    default: return false;
  }
}

void TProgramsView::run_command(int command) {
  // Checked again here, so a command that arrives without passing command_enabled cannot act
  // without a selection.
  if (!command_enabled(command)) return;
  switch (command) {
    case kCmEditItem: edit_item(); break;
    case kCmEditAdd: add(); break;
    case kCmEditDelete: delete_item(); break;
    case kCmEditCopy: copy(); break;
    case kCmEditCut: cut(); break;
    case kCmEditPaste: paste(); break;
    default: break;
  }
}

std::optional<QStringList> TProgramsView::print_lines() const {
  QStringList lines;
  // Always answers a list, which is empty when the area has no programs.
  for (const TMobProgCode& program : document().programs) lines.append(to_qt(program_line(program)));
  return lines;
}

void TProgramsView::edit_item() {
  const int32_t vnum = selected_vnum();
  if (vnum && edit_) edit_(document(), vnum, false);
}

// A new program is stored only by its editor's OK.
void TProgramsView::add() {
  const int32_t vnum = next_free_program_vnum(document());
  if (edit_) edit_(document(), vnum, true);
  // If the program is not in the list yet, select_vnum clears the selection instead.
  select_vnum(vnum);
}

void TProgramsView::delete_item() {
  if (const int32_t vnum = selected_vnum()) delete_program(document(), vnum);
}

// The key asks first, as in the other lists; a program still in use is
// asked about by the delete itself, naming its mobiles.
void TProgramsView::delete_on_key() {
  const int32_t vnum = selected_vnum();
  if (!vnum) return;
  if (program_users(document(), vnum).empty()) {
    // The question quotes the program's list line, with runs of whitespace collapsed by
    // simplified().
    const QString line = model_->data(model_->index(model_->row_of(vnum)), Qt::DisplayRole).toString();
    if (!document().app().ui().ask_yes_no(kCaptionApp, from_qt(QStringLiteral("Delete %1?").arg(line.simplified()))))
      return;
  }
  delete_item();
}

void TProgramsView::copy() {
  if (const int32_t vnum = selected_vnum()) copy_program(document(), vnum);
}

void TProgramsView::cut() {
  const int32_t vnum = selected_vnum();
  if (!vnum) return;
  // The copy comes first, so the clipboard holds the program before it is removed.
  copy_program(document(), vnum);
  delete_program(document(), vnum);
}

void TProgramsView::paste() {
  std::string note;
  const int32_t vnum = paste_program(document(), note);
  if (!vnum) return;
  select_vnum(vnum);
  if (note.empty()) return;
  // The note stays in the status bar for 10000 ms, and only when the view sits inside a main
  // window.
  if (auto* main = qobject_cast<QMainWindow*>(window())) main->statusBar()->showMessage(to_qt(note), 10000);
}

}  // namespace brg::app
