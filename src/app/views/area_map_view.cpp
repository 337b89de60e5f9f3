/*
 * Shows one level of the document's room map, with a level box and tool buttons above an
 * AreaMapCanvas. It keeps the selected room, the shown level and a layout of all rooms. layout()
 * rebuilds that layout lazily once a room or reset change has marked it stale. Selection goes both
 * ways through RoomSelection: select_room publishes it, and a selection made elsewhere comes back
 * through follow without centring. Export writes the level as SVG text or as a PNG drawn in paper
 * style.
 */
#include "app/views/area_map_view.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/app/commands.h"
#include "app/app/editor_registry.h"
#include "app/app/qt_text.h"
#include "app/app/system_beep.h"
#include "app/views/area_map_canvas.h"
#include "app/views/area_map_painter.h"
#include "app/views/room_selection.h"
#include "core/docops/record_ops.h"
#include "core/docops/vnum_index.h"
#include "core/map/map_scene.h"
#include "core/map/map_svg.h"
#include "core/map/map_text.h"
#include "core/model/area_document.h"
#include "core/ui/user_interaction.h"

namespace brg::app {
namespace {

constexpr int kFindTextLimit = 255;
// A picture no wider or higher than this many pixels: beyond it the
// export draws smaller rather than fail for want of memory.
constexpr double kLargestPicture = 12000;

QToolButton* tool_button(QWidget* parent, const QString& text, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  // No focus, so clicking a button leaves the keys with the canvas.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void tell_failure(TAreaDocument& doc, const QString& text) {
  doc.app().ui().error("BRAMBLEGATE", from_qt(text));
}

}  // namespace

TAreaMapView::TAreaMapView(TAreaDocument& doc, EditorRegistry& editors, QWidget* parent)
    : TAreaView(doc, QStringLiteral("Area Map"), parent), editors_(&editors) {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  auto* level_label = new QLabel(QStringLiteral("&Level:"), bar);
  levels_ = new QComboBox(bar);
  levels_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  level_label->setBuddy(levels_);
  row->addWidget(level_label);
  row->addWidget(levels_);
  row->addSpacing(8);
  auto* zoom_out = tool_button(bar, QStringLiteral("\u2212"), QStringLiteral("Zoom out (Ctrl+Minus)"));
  auto* zoom_in = tool_button(bar, QStringLiteral("+"), QStringLiteral("Zoom in (Ctrl+Plus)"));
  auto* fit = tool_button(bar, QStringLiteral("Fit"), QStringLiteral("Show the whole level"));
  auto* find = tool_button(bar, QStringLiteral("Find..."), QStringLiteral("Find a room by vnum or text (Ctrl+F)"));
  auto* save = tool_button(bar, QStringLiteral("Export Map..."), QStringLiteral("Save this level as a PNG or SVG picture"));
  for (QWidget* w : {static_cast<QWidget*>(zoom_out), static_cast<QWidget*>(zoom_in), static_cast<QWidget*>(fit),
                     static_cast<QWidget*>(find), static_cast<QWidget*>(save)})
    row->addWidget(w);
  row->addStretch(1);

  canvas_ = new AreaMapCanvas(*this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  column->addWidget(canvas_, 1);
  setFocusProxy(canvas_);

  connect(zoom_out, &QToolButton::clicked, canvas_, &AreaMapCanvas::zoom_out);
  connect(zoom_in, &QToolButton::clicked, canvas_, &AreaMapCanvas::zoom_in);
  connect(fit, &QToolButton::clicked, canvas_, &AreaMapCanvas::fit);
  connect(find, &QToolButton::clicked, this, &TAreaMapView::find_on_request);
  connect(save, &QToolButton::clicked, this, &TAreaMapView::export_with_dialog);
  connect(levels_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // filling_levels_ is set while the code itself changes the box, so those changes do not call
    // set_level back. Each item holds its level number.
    if (!filling_levels_ && index >= 0) set_level(levels_->itemData(index).toInt());
  });

  // find_on_request and export_with_dialog ask through these two.
  ask_find_text = [this](const QString& last) -> std::optional<QString> {
    auto answer = document().app().ui().input_line("Find Room", "Vnum or text:", from_qt(last), kFindTextLimit);
    if (!answer) return std::nullopt;
    return to_qt(*answer);
  };
  choose_export_path = [this] {
    const QString suggestion = QFileInfo(to_qt(document().path())).completeBaseName() + QStringLiteral(".png");
    return QFileDialog::getSaveFileName(this, QStringLiteral("Export Map"), suggestion,
                                        QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)"));
  };

  doc.attach(this);
  RoomSelection::instance().follow(this, doc, [this](const TRoom* room) {
    // Rooms not in the layout are ignored, and a room is only brought into sight, not centred.
    if (layout().index_of(room) >= 0) select_room(room, false);
  });
  // The box is filled before set_level below, which looks the level up in it.
  refill_levels();
  // A new map opens on the room the other views show.
  const TRoom* shown = RoomSelection::instance().last_selected(doc);
  if (const int index = layout().index_of(shown); index >= 0) {
    // Set directly rather than through select_room, so opening a map publishes no selection back.
    selected_ = shown;
    selected_position_ = room_position(doc, shown);
    set_level(layout().rooms[index].level);
  }
}

TAreaMapView::~TAreaMapView() { document().detach(this); }

const AreaLayout& TAreaMapView::layout() const {
  if (stale_) {
    // The walk keeps starting where it first did, so the picture stays put
    // while the area changes around it.
    std::optional<int> start;
    // The start vnum is read from the old layout before layout_ is replaced.
    if (layout_.start >= 0) start = layout_.rooms[layout_.start].vnum;
    layout_ = lay_out_area(document(), start);
    stale_ = false;
  }
  return layout_;
}

void TAreaMapView::refill_levels() {
  const AreaLayout& laid = layout();
  filling_levels_ = true;
  levels_->clear();
  // Levels are listed from the highest down. level_ is clamped into the new range, and the box is
  // enabled only when there are two or more levels.
  for (int level = laid.max_level; level >= laid.min_level; --level)
    levels_->addItem(to_qt(level_name(level)), level);
  level_ = std::clamp(level_, laid.min_level, laid.max_level);
  levels_->setCurrentIndex(levels_->findData(level_));
  levels_->setEnabled(levels_->count() > 1);
  filling_levels_ = false;
}

void TAreaMapView::set_level(int level) {
  const AreaLayout& laid = layout();
  // Example: with levels -1 to 2, a request for 5 shows level 2. An unchanged level returns
  // without repainting.
  level = std::clamp(level, laid.min_level, laid.max_level);
  if (level == level_) return;
  level_ = level;
  filling_levels_ = true;
  levels_->setCurrentIndex(levels_->findData(level_));
  filling_levels_ = false;
  canvas_->update();
}

void TAreaMapView::select_room(const TRoom* room, bool centre) {
  const int index = layout().index_of(room);
  // A room not in the layout clears the selection, and that empty selection is still published.
  selected_ = index >= 0 ? room : nullptr;
  // The record position is kept so that document_changed can tell a replaced room from a removed
  // one.
  selected_position_ = room_position(document(), selected_);
  if (index >= 0) {
    set_level(layout().rooms[index].level);
    if (centre)
      canvas_->centre_on_room(index);
    else
      canvas_->reveal_room(index);
  }
  canvas_->update();
  emit commands_changed();
  RoomSelection::instance().select(document(), selected_, this);
}

bool TAreaMapView::walk(int direction) {
  const int index = layout().index_of(selected_);
  if (index < 0) return false;
  for (const LaidExit* e = layout().exits_begin(index); e != layout().exits_end(index); ++e) {
    // The first exit in that direction to another laid-out room wins. Exits with no laid-out
    // target, or back to the same room, are skipped. A false result makes the canvas beep.
    if (e->direction != direction || e->to < 0 || e->to == index) continue;
    select_room(layout().rooms[e->to].room);
    return true;
  }
  return false;
}

void TAreaMapView::edit_selected() {
  const long position = room_position(document(), selected_);
  // Beeps when the selected room is not in the document or the registry has no room editor.
  if (position < 0 || !editors_->has_editor(kRooms)) {
    system_beep();
    return;
  }
  edit_record(document(), *editors_, kRooms, position);
}

bool TAreaMapView::find_room(const QString& text) {
  // Kept even when nothing is found, so Find Next repeats it. The search is given the selected
  // room's index.
  search_ = text;
  const int found = find_map_room(layout(), from_qt(text), layout().index_of(selected_));
  if (found < 0) {
    system_beep();
    return false;
  }
  select_room(layout().rooms[found].room, true);
  return true;
}

void TAreaMapView::find_on_request() {
  // A cancelled or empty answer does nothing.
  if (auto text = ask_find_text(search_); text && !text->isEmpty()) find_room(*text);
}

bool TAreaMapView::export_map(const QString& path) {
  const AreaLayout& laid = layout();
  QSaveFile file(path);
  bool written = false;
  // The ending picks the format: .svg in any case writes SVG, and anything else writes a PNG.
  // QSaveFile replaces the target only on commit, so a failed export leaves an existing file as it
  // was.
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    // The picture is titled with the document's name, or with its title when the name is empty.
    const std::string svg = map_svg(laid, document().name.empty() ? document().title() : document().name, level_);
    written = file.open(QIODevice::WriteOnly) && file.write(svg.data(), qint64(svg.size())) == qint64(svg.size()) &&
              file.commit();
  } else {
    const MapRect extent = laid.empty() ? MapRect{0, 0, 320, 120} : level_extent(laid, level_);
    // Shrinks the picture so its longer side is at most kLargestPicture pixels: a 30000x6000 level
    // gives scale 0.4 and a 12000x2400 image. An empty area gets a 320x120 picture of its short
    // text.
    const double scale = std::min(1.0, kLargestPicture / std::max(extent.width(), extent.height()));
    QImage image(QSize(int(std::ceil(extent.width() * scale)), int(std::ceil(extent.height() * scale))),
                 QImage::Format_RGB32);
    // A null image, as when it cannot be allocated, leaves written false so the failure is
    // reported.
    if (!image.isNull()) {
      QPainter painter(&image);
      // The scale passed as max_zoom makes the level fill the image.
      paint_level_fitted(painter, laid, level_, QRectF(image.rect()), paper_map_style(), scale);
      painter.end();
      written = file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
    }
  }
  if (!written)
    tell_failure(document(), QStringLiteral("The map could not be written to %1:\n%2").arg(path, file.errorString()));
  return written;
}

void TAreaMapView::export_with_dialog() {
  const QString path = choose_export_path();
  if (!path.isEmpty()) export_map(path);
}

bool TAreaMapView::command_enabled(int command) const {
  switch (command) {
    case kCmEditItem: return selected_ && editors_->has_editor(kRooms);
    case kCmEditAdd: return editors_->has_editor(kRooms);
    case kCmEditCopy: return selected_ != nullptr;
    case kCmFind: return !layout().empty();
    case kCmFindNext: return !layout().empty() && !search_.isEmpty();
    default: return false;
  }
}

void TAreaMapView::run_command(int command) {
  if (!command_enabled(command)) return;
  switch (command) {
    case kCmEditItem: edit_selected(); break;
    case kCmEditAdd: edit_record(document(), *editors_, kRooms, -1); break;
    case kCmEditCopy: copy_record(document(), kRooms, room_position(document(), selected_)); break;
    case kCmFind: find_on_request(); break;
    case kCmFindNext: find_room(search_); break;
    default: break;
  }
}

void TAreaMapView::paint_page(QPainter& painter, const QRect& page) {
  // A huge max_zoom leaves only the page to set the scale, so even a small level fills the page.
  paint_level_fitted(painter, layout(), level_, QRectF(page), paper_map_style(), 1e9);
}

void TAreaMapView::document_changed(int event, const ChangeHint& hint) {
  // Only room and reset changes affect the map.
  if (hint.collection != kRooms && hint.collection != kResets) return;
  // Only when the selected room has left the document. The record now at its old position is taken
  // only on a kRecordChanged at that same position.
  if (hint.collection == kRooms && selected_ && room_position(document(), selected_) < 0) {
    // A stored room replaces the record in its place; a removed one is gone.
    const bool replaced = event == kRecordChanged && hint.position == selected_position_;
    selected_ = replaced ? room_at(document(), hint.position) : nullptr;
  }
  selected_position_ = room_position(document(), selected_);
  stale_ = true;
  // refill_levels calls layout(), so the layout is rebuilt here rather than at the next paint.
  refill_levels();
  canvas_->update();
  emit commands_changed();
}

void TAreaMapView::document_reverted() {
  selected_position_ = room_position(document(), selected_);
  // The selection survives a revert only if its room is still in the document.
  if (selected_position_ < 0) selected_ = nullptr;
  stale_ = true;
  refill_levels();
  canvas_->update();
  emit commands_changed();
}

}  // namespace brg::app
