/*
 * A view of an area's rooms: the left part paints the diagram map_diagram() computes for the
 * current room, and a list of every room fills the rest from kMapListLeft. The current room
 * changes by a click on a neighbour's cell, the arrow and page keys, a line chosen in the list, or
 * the shared RoomSelection; each path moves the list's selection, repaints and updates command
 * state. selecting_ marks moves of the list's current line that the code makes itself, so they are
 * not taken as the user's choice. Document changes, reverts and reloads move current_ back onto a
 * room of the document when it leaves the room list.
 */
#include "app/views/map_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "app/app/commands.h"
#include "app/app/editor_registry.h"
#include "app/app/pictures.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/views/area_list_model.h"
#include "app/views/room_selection.h"
#include "app/views/uniform_list_view.h"
#include "app/views/view_tooltip.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/model/area_document.h"

namespace brg::app {
namespace {

constexpr int kPictureSize = 16;

}  // namespace

// The list widget is a child of the view; the model is owned by model_ and is taken off the list
// in the destructor before it is freed.
TMapView::TMapView(TAreaDocument& doc, EditorRegistry& editors, QWidget* parent)
    : TAreaView(doc, QStringLiteral("Map"), parent),
      editors_(&editors),
      model_(std::make_unique<TAreaListModel>(doc, kRooms, false)),
      list_(new UniformListView(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  // While the model changes, the list moves its current line by itself;
  // only the user's choice of a line walks. The hold comes before the
  // list's own handling of a change, the release after it.
  auto hold = [this] { selecting_ = true; };
  auto release = [this] { selecting_ = false; };
  connect(model_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, hold);
  connect(model_.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, hold);
  connect(model_.get(), &QAbstractItemModel::modelAboutToBeReset, this, hold);
  list_->setModel(model_.get());
  connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, release);
  connect(model_.get(), &QAbstractItemModel::rowsInserted, this, release);
  connect(model_.get(), &QAbstractItemModel::modelReset, this, release);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setLayoutMode(QListView::Batched);
  list_->setBatchSize(500);
  // The model follows the document first; the view then puts the
  // selection back on the current room.
  doc.attach(this);

  // Only a change of current line made by the user calls line_chosen(); model changes and
  // select_current_line() set selecting_ around their own moves.
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (!selecting_ && index.isValid()) line_chosen(index.row());
          });
  // A double click makes the line's room current first, then opens it for editing.
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    line_chosen(index.row());
    edit_current();
  });

  // The first room is current without taking the other views' selection.
  current_ = room_at(doc, 0);
  select_current_line();
  // A room chosen in another view is taken only when it is in this document's room list.
  RoomSelection::instance().follow(this, doc, [this](const TRoom* room) {
    if (room && room_position(document(), room) >= 0) set_current_room(room);
  });
}

// Detached first, so no document change reaches the view while it is torn down; the list drops the
// model before the model is freed.
TMapView::~TMapView() {
  document().detach(this);
  list_->setModel(nullptr);
  model_.reset();
}

// Negative when current_ is not in the document's room list, as edit_current() and copy_current()
// test.
long TMapView::current_position() const { return room_position(document(), current_); }

int TMapView::selected_row() const {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

// Used by every change that other views should hear of: list selection, repaint, command state,
// then RoomSelection with this view as the sender.
void TMapView::set_current_room(const TRoom* room) {
  current_ = room;
  select_current_line();
  update();
  emit commands_changed();
  RoomSelection::instance().select(document(), current_, this);
}

void TMapView::select_current_line() {
  // selecting_ stays set while the selection moves, so currentChanged does not call line_chosen()
  // back; a current room that is not listed clears the selection.
  selecting_ = true;
  const long row = current_position();
  if (row >= 0 && row < model_->rowCount()) {
    const QModelIndex index = model_->index(int(row));
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index);
  } else {
    list_->selectionModel()->clearSelection();
  }
  selecting_ = false;
}

// A line that names no room beeps, and the room already current does nothing. The selection is not
// moved again, since the user has just chosen that line.
void TMapView::line_chosen(int row) {
  const TRoom* room = room_at(document(), row);
  if (!room) {
    system_beep();
    return;
  }
  if (room == current_) return;
  current_ = room;
  update();
  emit commands_changed();
  RoomSelection::instance().select(document(), current_, this);
}

MapDiagram TMapView::diagram() const {
  // Built anew from the widget's font on every call, so a font change shows on the next paint or
  // tooltip.
  const QFontMetrics metrics(font());
  return map_diagram(
      current_, document().format(), [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
      metrics.height());
}

// Returns false, changing nothing, without a current room, for a direction out of range, with no
// exit that way, or for an exit without a target room.
bool TMapView::walk(int direction) {
  if (!current_ || direction < 0 || direction >= kDirectionCount || !current_->has_exit(direction)) return false;
  const TRoom* to = current_->exits[direction].to_room;
  if (!to) return false;
  set_current_room(to);
  return true;
}

// The middle cell edits its room; a direction cell walks that way, and walk() does nothing when no
// exit leads there.
void TMapView::press_at(QPoint point) {
  if (!current_) return;
  const int cell = map_cell_at(point);
  if (cell == kMapCenter)
    edit_current();
  else if (cell != kMapNoCell)
    walk(cell);
}

// Only a cell with a drawn box gives a tip: the room's description and, on a second line, its flag
// names joined by commas.
QString TMapView::tooltip_at(QPoint point) const {
  const int cell = map_cell_at(point);
  if (cell == kMapNoCell) return {};
  const MapDiagram drawn = diagram();
  const MapBox* box = drawn.box_in(cell);
  if (!box) return {};
  QString tip = to_qt(box->room->describe());
  const QStringList flags = room_flag_names(box->room->room_flags, document().format());
  if (!flags.isEmpty()) tip += QLatin1Char('\n') + flags.join(QStringLiteral(", "));
  return tip;
}

// Editing and adding need a room editor; copying needs only a current room.
bool TMapView::command_enabled(int command) const {
  switch (command) {
    case kCmEditItem: return current_ && editors_->has_editor(kRooms);
    case kCmEditAdd: return editors_->has_editor(kRooms);
    case kCmEditCopy: return current_ != nullptr;
    default: return false;
  }
}

void TMapView::run_command(int command) {
  // Checked again here, so a command sent while disabled does nothing.
  if (!command_enabled(command)) return;
  switch (command) {
    case kCmEditItem: edit_current(); break;
    case kCmEditAdd: add_room(); break;
    case kCmEditCopy: copy_current(); break;
    default: break;
  }
}

void TMapView::edit_current() {
  if (!current_) return;
  const long position = current_position();
  if (position < 0) {
    system_beep();
    return;
  }
  edit_record(document(), *editors_, kRooms, position);
}

void TMapView::add_room() { edit_record(document(), *editors_, kRooms, -1); }

void TMapView::copy_current() {
  if (!current_) return;
  const long position = current_position();
  if (position < 0) {
    system_beep();
    return;
  }
  copy_record(document(), kRooms, position);
}

void TMapView::document_changed(int event, const ChangeHint& hint) {
  if (hint.collection != kRooms) return;
  // Removing the current room makes the first room current.
  if (event == kRecordRemoved && hint.removed == current_) {
    set_current_room(room_at(document(), 0));
    return;
  }
  // An added first room becomes current, so a new area's map is not empty.
  if (!current_) {
    set_current_room(room_at(document(), 0));
    return;
  }
  // Any other room change keeps current_ but redoes the selection, since the room's line may have
  // moved.
  select_current_line();
  update();
  emit commands_changed();
}

void TMapView::document_reverted() {
  // A current room no longer in the list is replaced by the first room without telling
  // RoomSelection.
  if (current_position() < 0) current_ = room_at(document(), 0);
  select_current_line();
  update();
  emit commands_changed();
}

// The room shown before stays shown when a room of its vnum was read again.
void TMapView::document_reloaded() {
  // Looked up by vnum, since the rooms read again are new objects; no room with that vnum gives
  // null, and the revert handling then applies.
  if (current_) current_ = document().find_room(current_->vnum);
  document_reverted();
}

void TMapView::resizeEvent(QResizeEvent* event) {
  TAreaView::resizeEvent(event);
  // The list takes everything right of kMapListLeft, and no width when the view is narrower.
  list_->setGeometry(kMapListLeft, 0, qMax(0, width() - kMapListLeft), height());
}

void TMapView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Focus is taken for any button so the keys walk afterwards; only the left button presses a
  // cell.
  if (event->button() == Qt::LeftButton) press_at(event->position().toPoint());
}

void TMapView::keyPressEvent(QKeyEvent* event) {
  const int direction = map_direction_of_key(event->key());
  if (direction >= 0) {
    // A map key that cannot walk beeps; Return and Enter edit the current room; other keys go to
    // the base view.
    if (!walk(direction)) system_beep();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    edit_current();
    return;
  }
  TAreaView::keyPressEvent(event);
}

bool TMapView::event(QEvent* event) {
  // The hovered cell's rectangle is passed along with the tip; an event show_view_tooltip()
  // handles does not reach the base view.
  const bool tip = show_view_tooltip(
      *this, event, [this](QPoint at) { return tooltip_at(at); },
      [](QPoint at) { return map_cell_rect(map_cell_at(at)); });
  return tip || TAreaView::event(event);
}

void TMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint_diagram(painter);
}

void TMapView::paint_page(QPainter& painter, const QRect& page) {
  painter.save();
  // The diagram is drawn at its screen size, scaled to a comfortable share
  // of the page's width.
  const qreal scale = page.width() / qreal(kMapListLeft) * 0.6;
  painter.translate(page.topLeft());
  painter.scale(scale, scale);
  paint_diagram(painter);
  painter.restore();
}

QPixmap TMapView::picture_for(const QString& path) {
  const qreal ratio = devicePixelRatioF();
  // Cached per path and device pixel ratio, so a screen with another ratio loads the picture again
  // at that ratio.
  const QString key = path + QLatin1Char('@') + QString::number(ratio);
  auto it = pictures_.find(key);
  if (it == pictures_.end()) it = pictures_.insert(key, picture(path, kPictureSize, ratio));
  return *it;
}

void TMapView::paint_diagram(QPainter& painter) {
  const MapDiagram drawn = diagram();
  // Nothing is drawn without a current room.
  if (drawn.boxes.empty()) return;
  const QPalette& colours = palette();
  painter.setFont(font());
  painter.setRenderHint(QPainter::Antialiasing, false);

  for (const MapBox& box : drawn.boxes) {
    painter.setPen(colours.color(QPalette::WindowText));
    painter.setBrush(colours.color(QPalette::Button));
    painter.drawRect(box.rect);
    painter.save();
    // Text is clipped to the box, starting one pixel in so it cannot overdraw the top and left
    // border.
    painter.setClipRect(box.rect.adjusted(1, 1, 0, 0));
    painter.setPen(colours.color(QPalette::ButtonText));
    const int ascent = painter.fontMetrics().ascent();
    // Each line's baseline lies one ascent below its top, with lines line_height apart.
    for (int n = 0; n < box.lines.size(); ++n)
      painter.drawText(box.text_origin + QPoint(0, n * box.line_height + ascent), box.lines[n]);
    painter.restore();
  }

  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colours.color(QPalette::WindowText), 1));
  painter.setBrush(Qt::NoBrush);
  for (const MapLine& line : drawn.lines) {
    if (line.kind == MapLine::DoorBar) {
      painter.save();
      // Door bars are three pixels thick with flat caps, so they end at the bar's end points.
      painter.setPen(QPen(colours.color(QPalette::WindowText), 3, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(line.from, line.to);
      painter.restore();
    } else {
      painter.drawLine(line.from, line.to);
    }
  }
  for (const MapLoop& loop : drawn.loops) {
    QPainterPath path(loop.start);
    // A cubic from the start back to the start through both control points draws a closed loop
    // beside the exit.
    path.cubicTo(loop.control1, loop.control2, loop.start);
    painter.drawPath(path);
  }
  // Each picture sits on a small tile of paper, so that its outlines read
  // on a dark window as well as on a light one.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colours.color(QPalette::Mid), 1));
  painter.setBrush(QColor(0xfb, 0xfb, 0xf6));
  for (const MapPicture& shown : drawn.pictures) {
    // The tile is inset half a pixel so its one-pixel outline falls on whole pixels under
    // antialiasing.
    painter.drawRoundedRect(QRectF(shown.at, QSizeF(kPictureSize, kPictureSize)).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.drawPixmap(shown.at, picture_for(shown.path));
  }
}

}  // namespace brg::app
