// The map: what it draws for a room (as data), walking by click, keys and
// the room list, editing from it, and following the document.
#include <QListView>
#include <QTest>

#include "app/app/commands.h"
#include "app/app/editor_registry.h"
#include "app/app/system_beep.h"
#include "app/views/map_view.h"
#include "area_builder.h"
#include "core/docops/record_ops.h"
#include "app/app/pictures.h"
#include "core/corpus_walk.h"
#include "core/settings/app_settings.h"

using namespace brg;
using namespace brg::app;

namespace {

// Every character six pixels wide, so wrapping is exact.
int six_per_char(const QString& text) { return int(text.size()) * 6; }

// Builds the diagram centred on one room with the six-pixel measure, so expected wraps and text
// origins can be worked out by hand; Merc 2 is the default dialect.
MapDiagram diagram_of(const TRoom& room, AreaFormat format = AreaFormat::Merc2) {
  return map_diagram(&room, format, six_per_char, 12);
}

// The centre of a cell's rectangle, clear of the cell's excluded right and bottom edges, used as
// the point to click or ask a tooltip at.
QPoint inside(int cell) { return map_cell_rect(cell).center(); }

// A middle room with a two-way exit in every direction.
struct Crossroads : BuiltArea {
  // Vnum 100 and the first room stored, so it is row 0 of the room list and the room a new view
  // starts on.
  TRoom* middle;
  // Indexed by direction: room d has vnum 101 + d, is named by direction_name(d) and sits at list
  // row 1 + d.
  TRoom* around[kDirectionCount];
  Crossroads() {
    middle = &room(100, "Crossroads");
    for (int d = 0; d < kDirectionCount; ++d) around[d] = &room(101 + d, direction_name(d));
    // two_way links both sides, so walking from around[d] in the opposite direction comes back to
    // middle.
    for (int d = 0; d < kDirectionCount; ++d) two_way(*middle, d, *around[d]);
  }
};

}  // namespace

// Each slot builds its own area and view, so nothing carries between them; the beep counter keeps
// counting across slots, so beeps are compared with a count read just before the step.
class MapViewTest : public QObject {
  Q_OBJECT

 private slots:
  void two_way_exits_draw_a_box_and_a_line_per_direction() {
    Crossroads area;
    const MapDiagram drawn = diagram_of(*area.middle);
    // Seven boxes: the middle room and one neighbour in each of the six directions.
    QCOMPARE(int(drawn.boxes.size()), 7);
    // Cells are 80 by 60 on a 100-pixel horizontal and 80-pixel vertical pitch: the centre at
    // (110, 100), north at (110, 20), east at (210, 100); up and down take the top-right and
    // bottom-left corners.
    QCOMPARE(drawn.box_in(kMapCenter)->rect, QRect(110, 100, 80, 60));
    const QRect cells[] = {{110, 20, 80, 60}, {210, 100, 80, 60}, {110, 180, 80, 60},
                           {10, 100, 80, 60},  {210, 20, 80, 60},  {10, 180, 80, 60}};
    // Each line runs from the middle box's edge to the last pixel inside the neighbour; for north,
    // from (150, 100) to (150, 79), as the north box's bottom row is 20 + 60 - 1 = 79. Up and down
    // are diagonals between the facing corners of the two boxes.
    const std::vector<MapLine> expected = {
        {MapLine::Exit, 0, {150, 100}, {150, 79}}, {MapLine::Exit, 1, {190, 130}, {210, 130}},
        {MapLine::Exit, 2, {150, 160}, {150, 180}}, {MapLine::Exit, 3, {110, 130}, {89, 130}},
        {MapLine::Exit, 4, {190, 99}, {210, 79}},   {MapLine::Exit, 5, {110, 159}, {89, 180}},
    };
    for (int d = 0; d < kDirectionCount; ++d) {
      QVERIFY(drawn.box_in(d));
      QCOMPARE(drawn.box_in(d)->room, area.around[d]);
      QCOMPARE(drawn.box_in(d)->rect, cells[d]);
    }
    QCOMPARE(drawn.lines, expected);  // no bars, no arrowheads
    QVERIFY(drawn.loops.empty());
  }

  void a_loop_a_door_a_one_way_exit_and_an_exit_out_of_the_area() {
    BuiltArea area;
    TRoom& here = area.room(100);
    TRoom& east = area.room(101);
    TRoom& up = area.room(102);
    BuiltArea::exit(here, kNorth, 100);          // back into itself
    BuiltArea::exit(here, kEast, 101, kExitDoor);  // a door, one way
    BuiltArea::exit(here, kSouth, 9999);         // another area
    BuiltArea::two_way(here, kUp, up);
    BuiltArea::exit(up, kDown, 101);             // up leads back elsewhere
    (void)east;

    // North loops back into the room, south leaves the area, east is a one-way door, and up is
    // one-way because the up room's down exit now leads to 101.
    const MapDiagram drawn = diagram_of(here);
    // A loop is a small triangle over the top middle of the box: apex (150, 100), base ends 10
    // pixels either side at y 89.
    QCOMPARE(drawn.loops, (std::vector<MapLoop>{{kNorth, {150, 100}, {140, 89}, {160, 89}}}));
    // Neither a self-loop nor an exit out of the area gets a neighbour box.
    QVERIFY(!drawn.box_in(kNorth));
    QVERIFY(!drawn.box_in(kSouth));
    // An exit leaving the area is a 10-pixel stub from the box edge, (150, 160) to (150, 170).
    QCOMPARE(drawn.lines_of(MapLine::HalfExit), (std::vector<MapLine>{{MapLine::HalfExit, kSouth, {150, 160}, {150, 170}}}));
    // The door bar crosses the middle of the east line, x 200 between 190 and 210, from y 120 to
    // 140.
    QCOMPARE(drawn.lines_of(MapLine::DoorBar), (std::vector<MapLine>{{MapLine::DoorBar, kEast, {200, 120}, {200, 140}}}));
    // Up: S (190, 99), E (210, 79), M (200, 89), hx = hy = 10.
    QCOMPARE(drawn.lines_of(MapLine::Arrow), (std::vector<MapLine>{
                                                 {MapLine::Arrow, kEast, {210, 130}, {205, 125}},
                                                 {MapLine::Arrow, kEast, {210, 130}, {205, 135}},
                                                 {MapLine::Arrow, kUp, {210, 79}, {200, 79}},
                                                 {MapLine::Arrow, kUp, {210, 79}, {210, 89}},
                                             }));
    // Only east and up are full exit lines; one-way exits carry two arrowhead strokes at the far
    // end, 5 pixels back for east.
    QCOMPARE(int(drawn.lines_of(MapLine::Exit).size()), 2);
  }

  void pictures_follow_the_sector_and_each_flag_below_the_box() {
    BuiltArea area;
    TRoom& here = area.room(100);
    here.sector = 3;
    // Sector 3 gives the forest picture, then one picture per set flag bit, all along the box's
    // bottom edge from (110, 160) at 17-pixel steps; the last bit has no named picture in Merc 2
    // and shows as other.
    here.room_flags = 1 | 4 | 0x4000 | 0x100000;
    const std::vector<MapPicture> merc = {{"sector/forest", {110, 160}},  {"roomflag/dark", {127, 160}},
                                          {"roomflag/no_mob", {144, 160}}, {"roomflag/peaceful", {161, 160}},
                                          {"roomflag/other", {178, 160}}};
    QCOMPARE(diagram_of(here).pictures, merc);
    // The same bits under ROM 2.4 or Envy 2.0 name a different picture for the fourth slot, the
    // 0x4000 bit.
    QCOMPARE(diagram_of(here, AreaFormat::ROM24).pictures[3].path, QStringLiteral("roomflag/imp_only"));
    QCOMPARE(diagram_of(here, AreaFormat::Envy2).pictures[3].path, QStringLiteral("roomflag/silence"));
    // A sector past the known ones falls back to the unknown picture.
    here.sector = 11;
    QCOMPARE(diagram_of(here).pictures[0].path, QStringLiteral("sector/unknown"));
    // Every picture named exists.
    for (int s = -1; s <= 11; ++s) QVERIFY(!picture(sector_picture(s), 16).isNull());
    // Each of the 32 bits in each of three dialects must name a picture that loads at 16 pixels;
    // the failure message names the missing one.
    for (int bit = 0; bit < 32; ++bit)
      for (AreaFormat f : {AreaFormat::Merc2, AreaFormat::Envy1, AreaFormat::ROM24})
        QVERIFY2(!picture(room_flag_picture(bit, f), 16).isNull(), qPrintable(room_flag_picture(bit, f)));
  }

  void descriptions_wrap_by_whole_words_within_the_box() {
    struct Case {
      QString text;
      QStringList lines;
    } cases[] = {
        {"#1: Hut", {"#1: Hut"}},
        {"#100: The Temple of Mota", {"#100: The", "Temple of", "Mota"}},         // 70 pixels: 11 chars
        {"#1: Supercalifragilistic x", {"#1:", "Supercalifragilistic", "x"}},    // too wide alone
        {"  #2:   spaced  ", {"#2: spaced"}},
        {"", {}},
    };
    // At six pixels a character the 70-pixel width holds 11 characters: "#100: The" is 9, and
    // adding " Temple" would make 16, so it breaks there. A word wider than the line stands alone
    // rather than being cut, runs of spaces collapse, and empty text gives no lines.
    for (const Case& c : cases) QCOMPARE(wrap_words(c.text, 70, six_per_char), c.lines);
    BuiltArea area;
    const MapBox& box = diagram_of(area.room(100, "The Temple of Mota")).boxes.front();
    // The text starts 5 pixels inside the box at (110, 100), and the name wraps to the same three
    // lines as the 70-pixel case above.
    QCOMPARE(box.text_origin, QPoint(115, 105));
    QCOMPARE(box.lines.size(), 3);
  }

  void points_fall_in_cells_with_right_and_bottom_edges_out() {
    const struct {
      QPoint point;
      int cell;
    } cases[] = {
        {{150, 50}, kNorth},  {{110, 20}, kNorth},    {{189, 79}, kNorth}, {{190, 79}, kMapNoCell},
        {{250, 130}, kEast},  {{150, 200}, kSouth},   {{50, 130}, kWest},  {{250, 50}, kUp},
        {{50, 200}, kDown},   {{150, 130}, kMapCenter}, {{50, 50}, kMapNoCell}, {{250, 200}, kMapNoCell},
        {{100, 130}, kMapNoCell}, {{400, 130}, kMapNoCell},
    };
    // Cells are half-open: (189, 79) is in the north box while (190, 79) is not. Gaps between
    // cells such as (100, 130), the unused corners and points past the grid give kMapNoCell.
    for (const auto& c : cases) QCOMPARE(map_cell_at(c.point), c.cell);
  }

  void clicks_walk_to_neighbours_and_nowhere_else() {
    Crossroads area;
    // The north room gets an exit out of the area, so the second north press below has nowhere to
    // go.
    BuiltArea::exit(*area.around[kNorth], kNorth, 9999);
    TMapView view(*area.doc, area.gui.app->editors());
    QCOMPARE(view.current_room(), area.middle);
    QCOMPARE(view.selected_row(), 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, inside(kEast));
    QCOMPARE(view.current_room(), area.around[kEast]);
    QCOMPARE(view.selected_row(), 1 + kEast);
    // Going west from the east room follows its two-way exit back to the middle.
    QTest::mouseClick(&view, Qt::LeftButton, {}, inside(kWest));
    QCOMPARE(view.current_room(), area.middle);
    view.press_at(inside(kNorth));
    view.press_at(inside(kNorth));  // out of the area: stays
    view.press_at(inside(kEast));   // no exit east
    view.press_at({50, 50});        // a corner
    // Of the four presses only the first moved: a second north leaves the area, the north room has
    // no east exit, and the corner lies in no cell.
    QCOMPARE(view.current_room(), area.around[kNorth]);
    QCOMPARE(view.selected_row(), 1 + kNorth);
  }

  void keys_walk_and_beep_where_there_is_no_way() {
    Crossroads area;
    TMapView view(*area.doc, area.gui.app->editors());
    const struct {
      Qt::Key key;
      int direction;
    } keys[] = {{Qt::Key_Up, kNorth},       {Qt::Key_Right, kEast},      {Qt::Key_Down, kSouth},
                {Qt::Key_Left, kWest},      {Qt::Key_PageUp, kUp},       {Qt::Key_PageDown, kDown}};
    for (const auto& k : keys) {
      // Each key is tried from the middle room, the one with all six exits.
      view.set_current_room(area.middle);
      QTest::keyClick(&view, k.key);
      QCOMPARE(view.current_room(), area.around[k.direction]);
      QCOMPARE(view.selected_row(), 1 + k.direction);
    }
    const int beeps = beeps_sounded();
    // The down room's only exit is up, back to the middle, so the view stays and one beep sounds.
    QTest::keyClick(&view, Qt::Key_Down);  // the room below has no way down
    QCOMPARE(view.current_room(), area.around[kDown]);
    QCOMPARE(beeps_sounded(), beeps + 1);
  }

  void choosing_a_line_makes_its_room_current() {
    Crossroads area;
    TMapView view(*area.doc, area.gui.app->editors());
    QListView& list = view.room_list();
    list.setCurrentIndex(list.model()->index(3, 0));
    // Row 3 is around[2], since row 0 is the middle room and the neighbours follow one row later.
    QCOMPARE(view.current_room(), area.around[2]);
  }

  void the_middle_box_enter_and_add_open_the_room_editor() {
    Crossroads area;
    std::vector<long> opened;
    area.gui.app->editors().set_room_editor(
        [&](TAreaDocument&, TRoom&, long position) { opened.push_back(position); });
    TMapView view(*area.doc, area.gui.app->editors());
    view.walk(kSouth);
    view.press_at(inside(kMapCenter));
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(view.command_enabled(kCmEditAdd));
    view.run_command(kCmEditAdd);
    // Pressing the middle box and Return each open the current room at its row, 1 + kSouth; Add
    // opens a new room at -1.
    QCOMPARE(opened, (std::vector<long>{1 + kSouth, 1 + kSouth, -1}));
    // Delete is off, while Copy puts the current room, whose name holds South, on the clipboard.
    QVERIFY(!view.command_enabled(kCmEditDelete));
    view.run_command(kCmEditCopy);
    QVERIFY(area.gui.clipboard.text.find("South") != std::string::npos);
  }

  void without_a_room_editor_edit_does_nothing() {
    Crossroads area;
    area.gui.app->editors().set_room_editor({});
    TMapView view(*area.doc, area.gui.app->editors());
    // With no editor hook, Edit is disabled and pressing the middle box writes nothing to the log.
    QVERIFY(!view.command_enabled(kCmEditItem));
    view.press_at(inside(kMapCenter));
    QVERIFY(area.gui.ui.log.empty());
  }

  void a_tooltip_names_the_room_and_its_flags() {
    Crossroads area;
    area.around[kEast]->room_flags = 1 | 1024 | 0x20000;
    TMapView view(*area.doc, area.gui.app->editors());
    // Room 102 is around[kEast]; bits 1 and 1024 have names, while 0x20000 has none and is written
    // as its decimal value 131072. A room without flags gets only the name line, and a point in no
    // cell gets an empty tooltip.
    QCOMPARE(view.tooltip_at(inside(kEast)), QStringLiteral("#102: East\nDark, Safe, 131072"));
    QCOMPARE(view.tooltip_at(inside(kMapCenter)), QStringLiteral("#100: Crossroads"));
    QCOMPARE(view.tooltip_at({50, 50}), QString());
  }

  void the_map_follows_the_document() {
    Crossroads area;
    TMapView view(*area.doc, area.gui.app->editors());
    view.walk(kEast);
    // A room added: the list grows, the current room stays selected.
    store_room(*area.doc, new_room(*area.doc), -1);
    QCOMPARE(view.room_list().model()->rowCount(), 8);
    QCOMPARE(view.current_room(), area.around[kEast]);
    QCOMPARE(view.selected_row(), 1 + kEast);
    // A changed room is drawn as it is now.
    TRoom renamed = *area.middle;
    renamed.name = "Market";
    store_room(*area.doc, renamed, 0);
    view.walk(kWest);
    QCOMPARE(view.diagram().boxes.front().lines.join(' '), QStringLiteral("#100: Market"));
    // Renumbering keeps the room and its line.
    area.doc->renumber(500);
    QCOMPARE(view.current_room(), area.middle);
    QCOMPARE(view.selected_row(), 0);
    QCOMPARE(view.diagram().boxes.front().lines.join(' '), QStringLiteral("#500: Market"));
    // Deleting another room keeps the current one; deleting it makes the
    // first room current.
    view.walk(kSouth);
    // Row 1 is the north room; removing it keeps the same south room current but moves it up from
    // row 3 to row 2.
    delete_record(*area.doc, kRooms, 1);
    QCOMPARE(view.current_room(), area.around[kSouth]);
    QCOMPARE(view.selected_row(), 1 + kSouth - 1);
    // Deleting the current room makes the first room, the middle one, current.
    delete_record(*area.doc, kRooms, view.selected_row());
    QCOMPARE(view.current_room(), area.middle);
    QCOMPARE(view.selected_row(), 0);
  }

  void an_empty_area_draws_nothing_until_its_first_room() {
    BuiltArea area;
    TMapView view(*area.doc, area.gui.app->editors());
    // With no rooms there is no current room and no box; a press goes nowhere and painting must
    // still work.
    QVERIFY(!view.current_room());
    QVERIFY(view.diagram().boxes.empty());
    view.press_at(inside(kMapCenter));
    view.grab();  // paints without a room
    // The first room stored becomes current without being chosen, at row 0.
    store_room(*area.doc, new_room(*area.doc), -1);
    QCOMPARE(view.current_room(), &area.doc->rooms[0]);
    QCOMPARE(view.selected_row(), 0);
    QVERIFY(!view.grab().isNull());
  }

  void every_room_of_every_stock_area_is_drawn_and_walked() {
    if (!corpus_present()) QSKIP("no corpus");
    BuiltArea area;
    int rooms = 0;
    for (const CorpusSet& set : kCorpusSets) {
      // The format is set before each set's files are opened, so each is read in its own dialect;
      // files that fail to open are passed over.
      area.gui.app->settings().set_file_format(set.format);
      for (const std::filesystem::path& file : corpus_area_files(set.folder)) {
        auto doc = std::make_unique<TAreaDocument>(area.gui.app->settings());
        if (!doc->Open(file.string())) continue;
        TMapView view(*doc, area.gui.app->editors());
        view.resize(600, 300);
        for (TRoom& room : doc->rooms) {
          view.set_current_room(&room);
          QVERIFY(view.diagram().box_in(kMapCenter));
          for (int d = 0; d < kDirectionCount; ++d) {
            const TRoom* to = room.has_exit(d) ? room.exits[d].to_room : nullptr;
            // walk returns true exactly when the exit has a target room and then moves there;
            // otherwise the view stays. The room is set again after each try so every direction
            // starts from it.
            QCOMPARE(view.walk(d), to != nullptr);
            QCOMPARE(view.current_room(), to ? to : &room);
            view.set_current_room(&room);
          }
          ++rooms;
        }
        view.grab();
      }
    }
    qInfo("%d rooms drawn and walked", rooms);
  }
};

QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
