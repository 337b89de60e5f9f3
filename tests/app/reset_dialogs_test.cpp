// The small reset dialogs: "Objects", "Container", "Reset Rooms" and
// "Random Object", and finding a line in a long choice list.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/container_dialog.h"
#include "app/dialogs/object_list_dialog.h"
#include "app/dialogs/random_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/reset_room_dialog.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"
#include "reset_dialog_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Each test gets its own GUI app and a document filled by fill_reset_area. The document is built
// after the app because it takes the app's settings. Members are destroyed in reverse order, so
// the document goes before the app it was built on.
struct Area {
  GuiApp gui;
  std::unique_ptr<TAreaDocument> doc;
  Area() {
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    fill_reset_area(*doc);
  }
};

// Collects each row's text in row order, so that a whole list can be checked with one QCOMPARE. A
// list with no rows gives an empty QStringList.
QStringList lines_of(const QListWidget* list) {
  QStringList lines;
  for (int row = 0; row < list->count(); ++row) lines.append(list->item(row)->text());
  return lines;
}

}  // namespace

class ResetDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Uses three separate dialogs, because a dialog's result is fixed once it has been accepted or
  // rejected.
  void objects_returns_the_chosen_vnum_or_minus_one() {
    Area area;
    {
      TObjectListDialog dialog(*area.gui.app, *area.doc);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Objects"));
      // The dialog lists every object of the document, so its row count equals the eight objects
      // of the fixture.
      QCOMPARE(dialog.list()->model()->rowCount(), int(area.doc->objects.size()));
      QVERIFY(!dialog.list()->selectionModel()->hasSelection());
      // With nothing selected, OK still accepts, but no vnum is chosen and chosen_vnum reports -1.
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(dialog.chosen_vnum(), -1);
    }
    {
      TObjectListDialog dialog(*area.gui.app, *area.doc);
      // Row 2 is the sword because the fixture adds the torch, the lantern and the sword in that
      // order, and the list follows document order.
      dialog.select_row(2);
      dialog.accept();
      QCOMPARE(dialog.chosen_vnum(), kSword);
    }
    {
      TObjectListDialog dialog(*area.gui.app, *area.doc);
      dialog.select_row(2);
      dialog.reject();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
  }

  void lines_are_found_by_any_part() {
    Area area;
    TObjectListDialog dialog(*area.gui.app, *area.doc);
    // The prefix "LANTERN" is upper case and the line starts with "#3011", yet it still finds the
    // line. So matching ignores case and looks at any part of the "#vnum: short description" text.
    QCompleter* completer = dialog.find_field()->completer();
    completer->setCompletionPrefix(QStringLiteral("LANTERN"));
    QCOMPARE(completer->completionCount(), 1);
    QCOMPARE(completer->currentCompletion(), QStringLiteral("#3011: a lantern"));

    RecordChoiceModel rooms(RecordLines::rooms(*area.doc));
    rooms.set_rows(false);
    // new_choice_list is given no parent, so the unique_ptr is what deletes the combo box.
    std::unique_ptr<QComboBox> list(new_choice_list(&rooms, nullptr));
    // The list must be editable for its completer to be usable. The check below confirms that
    // make_searchable made it so.
    make_searchable(list.get());
    QVERIFY(list->isEditable());
    list->completer()->setCompletionPrefix(QStringLiteral("square"));
    QCOMPARE(list->completer()->currentCompletion(), QStringLiteral("#3002: The Square"));
  }

  void container_lists_and_adds_items() {
    Area area;
    const TObject& bag = *area.doc->find_object(kBag);
    // Makes three 'P' resets. Two go into the bag, and one of those names vnum 4242, which has no
    // object in the area. The third goes into the ring.
    store_reset(*area.doc, make_reset(*area.doc, 'P', kRing, 1, kBag), -1);
    store_reset(*area.doc, make_reset(*area.doc, 'P', 4242, 1, kBag), -1);
    store_reset(*area.doc, make_reset(*area.doc, 'P', kTorch, 1, kRing), -1);  // another container
    // Clears the dirty flag so the checks below only see what the dialog itself changes.
    area.doc->set_dirty(false);

    TContainerDialog dialog(*area.gui.app, *area.doc, bag);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Container"));
    QCOMPARE(dialog.name_field()->text(), QStringLiteral("#3032: a bag"));
    // The unknown vnum is listed bare as "#4242". The torch is not listed because it goes into the
    // ring, not the bag.
    QCOMPARE(lines_of(dialog.contents()), (QStringList{"#3021: a ring", "#4242"}));
    QCOMPARE(dialog.contents()->currentRow(), 0);
    QVERIFY(!dialog.delete_button()->isEnabled());

    // A chooser that returns -1 counts as no choice: nothing is stored and the document stays
    // clean.
    dialog.choose_object = [] { return std::optional<int>(-1); };
    dialog.add_item();
    QVERIFY(!area.doc->is_dirty());

    // A real choice appends a 'P' reset with count 100 into the bag. Its comment is built from the
    // object's short description and the container's name field ("bag sack"). The new line is
    // listed and made current.
    dialog.choose_object = [] { return std::optional<int>(kSword); };
    const size_t resets = area.doc->resets.size();
    dialog.add_item();
    QCOMPARE(area.doc->resets.size(), resets + 1);
    const TReset& added = area.doc->resets.back();
    QCOMPARE(std::make_tuple(added.command, int(added.argument1), int(added.argument2), int(added.argument3)),
             std::make_tuple('P', kSword, 100, kBag));
    QCOMPARE(added.comment, std::string("a sword to container bag sack"));
    QVERIFY(area.doc->is_dirty());
    QCOMPARE(dialog.contents()->count(), 3);
    QCOMPARE(dialog.contents()->currentItem()->text(), QStringLiteral("#3020: a sword"));

    // An object that no 'P' reset puts anything into gives an empty list.
    TContainerDialog empty(*area.gui.app, *area.doc, *area.doc->find_object(kGloves));
    QCOMPARE(empty.contents()->count(), 0);
  }

  void reset_rooms_lists_placements_and_refills_after_each_dialog() {
    Area area;
    // This placement of the wizard names room 9999, which the area does not have, so it is listed
    // bare. The guard's placement in the square must not be listed, because the dialog only lists
    // placements of the mobile it was opened for.
    TMobReset elsewhere(area.doc.get());
    elsewhere.argument1 = kWizard;
    elsewhere.argument3 = 9999;
    store_mob_reset(*area.doc, elsewhere, -1);
    TMobReset guard(area.doc.get());
    guard.argument1 = kGuard;
    guard.argument3 = kSquare;
    store_mob_reset(*area.doc, guard, -1);

    TResetRoomDialog dialog(*area.gui.app, *area.doc, kWizard);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Reset Rooms"));
    QCOMPARE(lines_of(dialog.list()), (QStringList{"#3001: The Temple", "#9999"}));
    QCOMPARE(dialog.list()->currentRow(), 0);

    // "Equip" moves the first placement to the square.
    std::vector<std::pair<int, long>> opened;
    // The hook receives the placement and its position. Here it stores a copy moved to the square
    // at that same position.
    dialog.run_mob_reset_dialog = [&](TMobReset& placement, long position) {
      opened.emplace_back(placement.argument1, position);
      TMobReset moved = placement;
      moved.argument3 = kSquare;
      store_mob_reset(*area.doc, moved, position);
    };
    dialog.equip();
    // The dialog rebuilds its list after the hook returns, so the move shows at once.
    QCOMPARE(lines_of(dialog.list()), (QStringList{"#3002: The Square", "#9999"}));

    // "Place New" opens a new placement of this mobile.
    dialog.run_mob_reset_dialog = [&](TMobReset& placement, long position) {
      opened.emplace_back(placement.argument1, position);
      TMobReset placed = placement;
      placed.argument3 = kTemple;
      store_mob_reset(*area.doc, placed, position);
    };
    dialog.place_new();
    // Each entry pairs argument1 with the position. Equip passed 0 for the first placement, and
    // Place New passed -1.
    QCOMPARE(opened, (std::vector<std::pair<int, long>>{{kWizard, 0}, {kWizard, -1}}));
    QCOMPARE(lines_of(dialog.list()), (QStringList{"#3002: The Square", "#9999", "#3001: The Temple"}));

    // Nothing selected: "Equip" does nothing.
    dialog.list()->setCurrentRow(-1);
    // With no current row, equip never calls the hook, so the count of opened placements stays at
    // two.
    dialog.equip();
    QCOMPARE(opened.size(), size_t(2));
  }

  void random_object_takes_and_gives_its_three_values() {
    // Each case gives the values passed in, the buttons to click (-1 for none, and 0 for no
    // position button), and the values expected back after OK.
    struct Case {
      char command_in;
      int class_in, quality_in;
      int type_click, quality_click;
      char position_click;  // 0: none
      char command_out;
      int class_out, quality_out;
    };
    const Case cases[] = {
        {'C', 0, 0, -1, -1, 0, 'C', 0, 0},    // unchanged OK
        {'C', 0, 0, 2, 2, 'F', 'F', 2, 2},    // Worn/Wielded, Potion, Fine
        {'X', 7, 9, -1, -1, 0, 'X', 7, 9},    // outside the groups: nothing checked, kept
    };
    GuiApp gui;
    for (const Case& c : cases) {
      char command = c.command_in;
      int object_class = c.class_in, quality = c.quality_in;
      // The dialog takes command, class and quality by reference. The test reads the same locals
      // after accept, because that is where the dialog writes its answer.
      TRandomDialog dialog(*gui.app, command, object_class, quality);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Random Object"));
      if (c.type_click >= 0) dialog.type_group()->button(c.type_click)->setChecked(true);
      if (c.quality_click >= 0) dialog.quality_group()->button(c.quality_click)->setChecked(true);
      // Position buttons are keyed by command letter, so clicking 'F' makes the command 'F'.
      if (c.position_click) dialog.position_group()->button(c.position_click)->setChecked(true);
      dialog.accept();
      QCOMPARE(std::make_tuple(command, object_class, quality),
               std::make_tuple(c.command_out, c.class_out, c.quality_out));
    }
    char command = 'C';
    int object_class = 0, quality = 0;
    // Reject must leave the caller's values untouched, even after a type button has been clicked.
    TRandomDialog cancelled(*gui.app, command, object_class, quality);
    cancelled.type_group()->button(3)->setChecked(true);
    cancelled.reject();
    QCOMPARE(object_class, 0);
  }
};

// The Q_OBJECT class is declared in this .cpp file, so the moc output is included below it for
// signals and slots to link.
QTEST_MAIN(ResetDialogsTest)
#include "reset_dialogs_test.moc"
