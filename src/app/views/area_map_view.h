#pragma once

#include <QPointF>
#include <functional>
#include <optional>

#include "app/views/area_view.h"
#include "core/map/area_layout.h"
#include "core/ui/document_observer.h"

class QComboBox;
class QLabel;

namespace brg {
class TRoom;
}

namespace brg::app {

class EditorRegistry;
class AreaMapCanvas;

// "Area Map": every room of the document laid out on a grid by its exits,
// one level at a time. The canvas zooms (wheel, Ctrl+Plus, Ctrl+Minus,
// Fit), pans (drag, arrow keys) and selects (click, shared with the room
// lists and maps of the document); Shift+arrow walks through an exit of
// the selected room, Page Up and Page Down follow its up and down exits.
class TAreaMapView : public TAreaView, public DocumentObserver {
  Q_OBJECT

 public:
  TAreaMapView(TAreaDocument& doc, EditorRegistry& editors, QWidget* parent = nullptr);
  ~TAreaMapView() override;

  // The layout of the document as it is now (laid out again after changes).
  const AreaLayout& layout() const;
  AreaMapCanvas& canvas() const { return *canvas_; }

  int level() const { return level_; }
  void set_level(int level);
  QComboBox& level_box() const { return *levels_; }

  // The selected room, or nullptr.
  const TRoom* selected_room() const { return selected_; }
  // Selects a room (nullptr: none), shows its level and, with `centre`,
  // centres on it; tells the other views of the document.
  void select_room(const TRoom* room, bool centre = false);
  // Walks through the selected room's exit in a direction when it leads to
  // a room of this area; false (nothing changes) otherwise.
  bool walk(int direction);
  // Opens the room dialog on the selected room.
  void edit_selected();

  // Finds a room by vnum or text after the selected one and centres on it;
  // false (a beep) when none matches.
  bool find_room(const QString& text);
  // Writes the shown level as a PNG or an SVG picture, by the name's
  // suffix; false (the user is told why) when it cannot be written.
  bool export_map(const QString& path);
  void export_with_dialog();

  bool command_enabled(int command) const override;
  void run_command(int command) override;
  void paint_page(QPainter& painter, const QRect& page) override;

  void document_changed(int event, const ChangeHint& hint) override;
  void document_reverted() override;

  // The question of Find and the file dialog of Export; tests answer here.
  std::function<std::optional<QString>(const QString& last)> ask_find_text;
  std::function<QString()> choose_export_path;

 private:
  void refill_levels();
  void find_on_request();

  EditorRegistry* editors_;
  AreaMapCanvas* canvas_;
  QComboBox* levels_;
  mutable AreaLayout layout_;
  mutable bool stale_ = true;
  int level_ = 0;
  const TRoom* selected_ = nullptr;
  long selected_position_ = -1;  // where it was when last seen
  QString search_;
  bool filling_levels_ = false;
};

}  // namespace brg::app
