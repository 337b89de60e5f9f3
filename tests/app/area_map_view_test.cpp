// The area map: walking, selecting (shared with the other room views) and
// opening rooms; zoom, level and place kept through changes; tooltips,
// find, export and printing.
#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/editor_registry.h"
#include "app/views/area_list_view.h"
#include "app/views/area_map_canvas.h"
#include "app/views/area_map_view.h"
#include "app/views/map_view.h"
#include "area_builder.h"
#include "core/docops/record_ops.h"
#include "core/map/map_scene.h"

using namespace brg;
using namespace brg::app;

namespace {

// 100 east to 101, north to 102, up a stair to 103; all two-way.
struct Tower : BuiltArea {
  // Pointers into doc->rooms: index i is vnum 100 + i at list position i.
  TRoom* rooms[4];
  Tower() {
    const char* names[] = {"Gate", "Yard", "Hall", "Loft"};
    for (int i = 0; i < 4; ++i) rooms[i] = &room(100 + i, names[i]);
    // Gate east to Yard, Yard north to Hall, Hall up to Loft, so Loft is the only room on level
    // +1.
    two_way(*rooms[0], kEast, *rooms[1]);
    two_way(*rooms[1], kNorth, *rooms[2]);
    two_way(*rooms[2], kUp, *rooms[3]);
  }
};

// Where a room's box is drawn on the canvas now.
QPoint on_canvas(const TAreaMapView& view, const TRoom* room) {
  // Uses the current zoom and centre, so call it after changing them.
  const AreaLayout& layout = view.layout();
  const MapRect box = room_box(layout.rooms[layout.index_of(room)]);
  return view.canvas().to_canvas(QPointF((box.left + box.right) / 2, (box.top + box.bottom) / 2)).toPoint();
}

void show(TAreaMapView& view) {
  // Resizing and processing events gives the canvas its size before clicks land on it.
  view.resize(640, 480);
  view.show();
  QCoreApplication::processEvents();
}

}  // namespace

class AreaMapViewTest : public QObject {
  Q_OBJECT

 private slots:
  void walks_selects_and_opens_a_room() {
    Tower area;
    // Records the list position handed to the room editor each time a room is opened.
    std::vector<long> opened;
    area.gui.app->editors().set_room_editor(
        [&](TAreaDocument&, TRoom&, long position) { opened.push_back(position); });
    TAreaMapView view(*area.doc, area.gui.app->editors());
    show(view);
    AreaMapCanvas& canvas = view.canvas();

    QTest::mouseClick(&canvas, Qt::LeftButton, {}, on_canvas(view, area.rooms[0]));
    QCOMPARE(view.selected_room(), area.rooms[0]);
    // Shift and an arrow walk along an exit: east to Yard, then north to Hall.
    QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&canvas, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(view.selected_room(), area.rooms[2]);
    QTest::keyClick(&canvas, Qt::Key_Left, Qt::ShiftModifier);  // no exit west: stays
    QCOMPARE(view.selected_room(), area.rooms[2]);
    QCOMPARE(view.level(), 0);
    // PageUp follows the up exit to Loft, and the level and the level box follow it.
    QTest::keyClick(&canvas, Qt::Key_PageUp);  // up the stair: the level follows
    QCOMPARE(view.selected_room(), area.rooms[3]);
    QCOMPARE(view.level(), 1);
    QCOMPARE(view.level_box().currentText(), QStringLiteral("+1"));

    // Return opens Loft (position 3); on level 0, a double click opens Yard (position 1), hence
    // {3, 1}.
    QTest::keyClick(&canvas, Qt::Key_Return);
    view.set_level(0);
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, on_canvas(view, area.rooms[1]));
    QCOMPARE(opened, (std::vector<long>{3, 1}));
    QVERIFY(view.command_enabled(kCmEditItem));
    QVERIFY(!view.command_enabled(kCmEditDelete));
  }

  void the_selection_is_shared_with_the_rooms_list_and_the_map() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    TAreaListView rooms(*area.doc, list_view_kinds()[0], area.gui.app->editors());
    TMapView map(*area.doc, area.gui.app->editors());
    TAreaListView more_rooms(*area.doc, list_view_kinds()[0], area.gui.app->editors());
    // Builds its own program and document; its room 101 must not follow this area's selection.
    BuiltArea other;  // a second document with the same vnums is not touched
    other.room(101, "Elsewhere");
    TAreaListView other_rooms(*other.doc, list_view_kinds()[0], other.gui.app->editors());

    view.select_room(area.rooms[2]);
    // Hall is at list row 2, and the other views follow a selection made on the map.
    QCOMPARE(rooms.selected_row(), 2);
    QCOMPARE(map.current_room(), area.rooms[2]);
    QCOMPARE(other_rooms.selected_row(), 0);
    rooms.select_row(1);
    QCOMPARE(more_rooms.selected_row(), 2);  // two lists keep their own places
    QCOMPARE(view.selected_room(), area.rooms[1]);
    QCOMPARE(map.current_room(), area.rooms[1]);
    // Walking in the map view moves both the area map and the list.
    map.walk(kNorth);
    QCOMPARE(view.selected_room(), area.rooms[2]);
    QCOMPARE(rooms.selected_row(), 2);
    // A map opened later starts on that room.
    TAreaMapView later(*area.doc, area.gui.app->editors());
    QCOMPARE(later.selected_room(), area.rooms[2]);
  }

  void changes_keep_zoom_level_and_place() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    show(view);
    view.select_room(area.rooms[3]);
    view.canvas().set_zoom(2.0);
    view.canvas().set_centre({33, 44});
    // The stored copy replaces the record at position 3; the view rebuilds but keeps selection,
    // level, zoom and centre.
    TRoom renamed = *area.rooms[3];
    renamed.name = "Attic";
    store_room(*area.doc, renamed, 3);
    QCOMPARE(view.layout().rooms[3].room->name, std::string("Attic"));
    // Checked against the record now at position 3 rather than the pointer taken before the store.
    QCOMPARE(view.selected_room(), &area.doc->rooms[3]);
    QCOMPARE(view.level(), 1);
    QCOMPARE(view.canvas().zoom(), 2.0);
    QCOMPARE(view.canvas().centre(), QPointF(33, 44));
    // The stair goes: one level is left, and the view shows it.
    delete_record(*area.doc, kRooms, 3);
    QVERIFY(!view.selected_room());
    QCOMPARE(view.level(), 0);
    QCOMPARE(view.level_box().count(), 1);
    QCOMPARE(view.canvas().zoom(), 2.0);
    QVERIFY(!view.grab().isNull());
  }

  void zoom_pan_and_home_move_the_view() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    show(view);
    AreaMapCanvas& canvas = view.canvas();
    canvas.set_zoom(1.0);
    // From 1.0, Ctrl+Plus gives one zoom step and Ctrl+Minus brings it back.
    QTest::keyClick(&canvas, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(canvas.zoom(), AreaMapCanvas::kZoomStep);
    QTest::keyClick(&canvas, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(canvas.zoom(), 1.0);
    const QPointF before = canvas.centre();
    // An arrow without Shift pans by kPanStep instead of walking.
    QTest::keyClick(&canvas, Qt::Key_Right);
    QCOMPARE(canvas.centre(), before + QPointF(AreaMapCanvas::kPanStep, 0));
    view.select_room(area.rooms[1]);
    QTest::keyClick(&canvas, Qt::Key_Home);
    // Home centres on the selected Yard, one cell east of Gate, which lies at the origin.
    QCOMPARE(canvas.centre(), QPointF(kMapCellPitch, 0));
    // At zoom 1, dragging 20 right and 10 up moves the centre 20 left and 10 down.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(&canvas, QPoint(320, 290));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(320, 290));
    QCOMPARE(canvas.centre(), QPointF(kMapCellPitch - 20, 10));
  }

  void tooltips_and_find() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    show(view);
    view.canvas().set_zoom(1.0);
    // The tooltip lists the vnum and name, then each exit with its destination.
    QCOMPARE(view.canvas().tooltip_at(on_canvas(view, area.rooms[1])),
             QStringLiteral("#101: Yard\nNorth to #102 Hall\nWest to #100 Gate"));
    // Far from any box there is no tooltip.
    QCOMPARE(view.canvas().tooltip_at(QPoint(-500, -500)), QString());

    // The queued input answers the find prompt; finding Loft also switches to its level.
    area.gui.ui.inputs.push_back(std::string("loft"));
    QTest::keyClick(&view.canvas(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(view.selected_room(), area.rooms[3]);
    QCOMPARE(view.level(), 1);
    // A room is also found by its vnum as text.
    QVERIFY(view.find_room(QStringLiteral("101")));
    QCOMPARE(view.selected_room(), area.rooms[1]);
    // When nothing matches, the selection stays.
    QVERIFY(!view.find_room(QStringLiteral("no such text")));
    QCOMPARE(view.selected_room(), area.rooms[1]);
  }

  void export_writes_png_and_svg_and_tells_of_a_failure() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    const std::string png = area.gui.config.file("tower.png"), svg = area.gui.config.file("tower.svg");
    QVERIFY(view.export_map(QString::fromStdString(png)));
    QImage picture(QString::fromStdString(png));
    QVERIFY(!picture.isNull());
    // The picture is wider than two room boxes.
    QVERIFY(picture.width() > kMapBoxSize * 2);
    QVERIFY(view.export_map(QString::fromStdString(svg)));
    // An SVG file starts with the XML declaration.
    QVERIFY(read_file(svg).rfind("<?xml", 0) == 0);
    QVERIFY(area.gui.ui.log.empty());
    // An unwritable directory makes the export fail with exactly one message.
    QVERIFY(!view.export_map(QStringLiteral("/nonexistent-bramblegate/x.png")));
    QCOMPARE(int(area.gui.ui.messages().size()), 1);
  }

  void an_empty_area_shows_its_text_and_prints() {
    BuiltArea area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    show(view);
    QVERIFY(view.layout().empty());
    // Find is disabled while there are no rooms.
    QVERIFY(!view.command_enabled(kCmFind));
    // Clicking and Home on an empty canvas must not fail.
    QTest::mouseClick(&view.canvas(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(&view.canvas(), Qt::Key_Home);
    QVERIFY(!view.grab().isNull());
    QImage page(400, 300, QImage::Format_RGB32);
    QPainter painter(&page);
    view.paint_page(painter, page.rect());
    painter.end();
    // Position -1 appends the new room, and the layout picks it up.
    store_room(*area.doc, new_room(*area.doc), -1);
    QCOMPARE(int(view.layout().rooms.size()), 1);
  }

  void printing_fits_the_level_to_the_page() {
    Tower area;
    TAreaMapView view(*area.doc, area.gui.app->editors());
    QImage page(800, 600, QImage::Format_RGB32);
    // The page is black first, so a white corner shows the printout paints its own background.
    page.fill(Qt::black);
    QPainter painter(&page);
    view.paint_page(painter, page.rect());
    painter.end();
    QCOMPARE(page.pixelColor(1, 1), QColor(Qt::white));
    // The rooms' boxes are there, in their sector's fill.
    const QRgb fill = 0xff000000u | sector_fill(area.rooms[0]->sector);
    int filled = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) filled += page.pixel(x, y) == fill;
    QVERIFY(filled > 1000);
  }
};

QTEST_MAIN(AreaMapViewTest)
#include "area_map_view_test.moc"
