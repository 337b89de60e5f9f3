// The mobile reset dialog: its wear rows against the resets that filled
// them, new placements, the dialect's rows and buttons, the inventory,
// browsing, and every placement of the corpus through an unchanged OK.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "app/app/editor_registry.h"
#include "app/app/system_beep.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "core/docops/record_ops.h"
#include "core/io/write/record_writers.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"
#include "core/settings/app_settings.h"
#include "gui_fixture.h"
#include "reset_dialog_fixture.h"

#include "core/corpus_walk.h"

using namespace brg;
using namespace brg::app;

namespace {

using Worn = std::tuple<int, int, int>;  // object, limit, wear location

// Flattens the placement's equipment resets into (object, limit, wear location) tuples from
// argument1..argument3, keeping the order of placement.equipment, so each case can compare the
// whole list, order included.
std::vector<Worn> equipment_of(const TMobReset& placement) {
  std::vector<Worn> out;
  for (const TReset* reset : placement.equipment) out.emplace_back(reset->argument1, reset->argument2, reset->argument3);
  return out;
}

// The vnums a wear list offers after "[none]".
std::set<int> offered(QComboBox* list) {
  std::set<int> vnums;
  // Row 0 is skipped, so a list holding only "[none]" gives an empty set; the dialect cases expect
  // that wherever the nineteenth row has no label.
  for (int row = 1; row < list->count(); ++row) vnums.insert(list->itemData(row, Qt::UserRole).toInt());
  return vnums;
}

// A GuiApp plus a document filled by fill_reset_area; the profile goes to GuiApp, which is how the
// tests pick a dialect with "Mode=N\n".
struct Area {
  GuiApp gui;
  std::unique_ptr<TAreaDocument> doc;
  // The document is built in the body from gui.app's settings; this relies on gui being declared,
  // and so constructed, before doc.
  explicit Area(const std::string& profile = {}) : gui(profile) {
    doc = std::make_unique<TAreaDocument>(gui.app->settings());
    fill_reset_area(*doc);
  }
  // Returns a reference into doc->mob_resets; the tests also compare such references by address
  // against a room's list of placements.
  TMobReset& placement(int position = 0) { return doc->mob_resets[size_t(position)]; }
};

// The area as the current dialect writes it.
std::string area_text(thornApp& app, TAreaDocument& doc, AreaFormat format) {
  // The format is passed apart from the settings, so a document can be written in a dialect other
  // than the one it was opened under.
  std::string out;
  WriteContext ctx{doc, out, format, app.settings().mobprogs_enabled(), app.settings().library(), app.ui()};
  write_area(ctx);
  return out;
}

}  // namespace

class MobResetDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case opens a fresh area, so no case sees another's edits; the start holds a torch at Hold
  // (17), a sword at 16 and rings at 1 and 2.
  void wear_rows_change_the_resets_that_filled_them() {
    const std::vector<Worn> start = {{kTorch, 100, 17}, {kSword, 100, 16}, {kRing, 100, 1}, {kRing, 100, 2}};
    struct Case {
      const char* what;
      int location;
      int chosen;
      std::vector<Worn> expected;
    };
    const Case cases[] = {
        {"another light under Light: changes the reset at Hold", 0, kLantern,
         {{kLantern, 5, 17}, {kSword, 100, 16}, {kRing, 100, 1}, {kRing, 100, 2}}},
        {"[none] under Light: removes the torch", 0, -1, {{kSword, 100, 16}, {kRing, 100, 1}, {kRing, 100, 2}}},
        {"[none] under the second Ring: keeps the first", 2, -1,
         {{kTorch, 100, 17}, {kSword, 100, 16}, {kRing, 100, 1}}},
        {"an empty row appends a reset", 9, kGloves,
         {{kTorch, 100, 17}, {kSword, 100, 16}, {kRing, 100, 1}, {kRing, 100, 2}, {kGloves, 100, 9}}},
        {"an empty Hold: appends its own reset", 17, kTorch,
         {{kTorch, 100, 17}, {kSword, 100, 16}, {kRing, 100, 1}, {kRing, 100, 2}, {kTorch, 100, 17}}},
        {"an unchanged row changes nothing", 16, kSword, start},
    };
    for (const Case& c : cases) {
      Area area;
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      // The torch worn at Hold is shown under Light (row 0), while the Hold row shows nothing
      // (-1); one reset fills one row only, which is why choosing a torch under Hold appends a
      // second reset.
      QCOMPARE(dialog.model().shown_vnum(0), kTorch);
      QCOMPARE(dialog.model().shown_vnum(17), -1);
      // select_vnum reports whether it found the choice, so a case whose object is not offered
      // fails here with its description; the cases use -1 to choose "[none]".
      QVERIFY2(TMobResetDialog::select_vnum(dialog.wear_list(c.location), c.chosen), c.what);
      dialog.accept();
      QVERIFY2(dialog.result() == QDialog::Accepted, c.what);
      QVERIFY2(equipment_of(area.placement()) == c.expected, c.what);
      // The document must be marked changed exactly when the equipment differs from the start, so
      // the unchanged-row case also checks that an OK without a change leaves it clean.
      QCOMPARE(area.doc->is_dirty(), c.expected != start);
    }
  }

  // For each combination of chosen mobile and room, OK either refuses with a message naming what
  // is missing, or stores the placement.
  void new_placement_needs_a_mobile_and_a_room() {
    struct Case {
      bool mobile;
      bool room;
      const char* message;  // nullptr: stored
    };
    const Case cases[] = {
        {false, false, "Choose a mobile and a room for this placement."},
        {true, false, "Choose a room for this placement."},
        {false, true, "Choose a mobile for this placement."},
        {true, true, nullptr},
    };
    for (const Case& c : cases) {
      Area area;
      // The new placement is not in the document yet; position -1 tells the dialog it is new, and
      // nothing is chosen in either list at first.
      std::unique_ptr<TMobReset> fresh = new_mob_reset(*area.doc);
      TMobResetDialog dialog(*area.gui.app, *area.doc, *fresh, -1, true);
      QCOMPARE(dialog.mobile_list()->currentIndex(), -1);
      QCOMPARE(dialog.location_list()->currentIndex(), -1);
      if (c.mobile) QVERIFY(TMobResetDialog::select_vnum(dialog.mobile_list(), kGuard));
      if (c.room) QVERIFY(TMobResetDialog::select_vnum(dialog.location_list(), kSquare));
      // The beep count is taken before OK, so each refusal must sound exactly one beep.
      const int beeps = beeps_sounded();
      dialog.accept();
      // On refusal the dialog stays open, because Rejected is the result before any accept, and
      // the document keeps only the one placement the fill made.
      if (c.message) {
        QCOMPARE(beeps_sounded(), beeps + 1);
        QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{c.message});
        QCOMPARE(area.gui.ui.log.back().caption, std::string("BRAMBLEGATE"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));  // still open
        QCOMPARE(area.doc->mob_resets.size(), size_t(1));
        QVERIFY(!area.doc->is_dirty());
      } else {
        QVERIFY(area.gui.ui.log.empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Storing appends at position 1 with count 1 and a generated comment, and the room's list
        // of placements points at the stored placement itself.
        QCOMPARE(area.doc->mob_resets.size(), size_t(2));
        const TMobReset& stored = area.placement(1);
        QCOMPARE(std::make_tuple(stored.argument1, stored.argument2, stored.argument3),
                 std::make_tuple(int16_t(kGuard), int16_t(1), int16_t(kSquare)));
        QCOMPARE(stored.comment, std::string("the guard to The Square"));
        QCOMPARE(area.doc->find_room(kSquare)->room_mob_resets, std::vector<TMobReset*>{&area.placement(1)});
      }
    }
    // A room dialog's new room is not stored yet: it counts as chosen.
    Area area;
    std::unique_ptr<TMobReset> fresh = new_mob_reset(*area.doc);
    // Room 3999 is not a room of the area; opened from a room (false), the list shows it as
    // "#3999" and OK takes it as chosen.
    fresh->argument3 = 3999;
    TMobResetDialog dialog(*area.gui.app, *area.doc, *fresh, -1, false);
    QCOMPARE(dialog.location_list()->currentText(), QStringLiteral("#3999"));
    TMobResetDialog::select_vnum(dialog.mobile_list(), kWizard);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(area.placement(1).argument3, int16_t(3999));
  }

  // The dialect sets the label, the enabled state and the choices of wear row 18, and whether the
  // room count field and the random button are enabled.
  void dialect_decides_the_nineteenth_row_and_its_buttons() {
    struct Case {
      AreaFormat format;
      const char* label;
      std::set<int> offered;
      bool room_count;
      bool random;
    };
    const Case cases[] = {
        {AreaFormat::Merc2, "", {}, false, false},
        {AreaFormat::Ogham16NT, "", {}, false, false},
        {AreaFormat::TFC1, "Pride", {kPrideGem}, false, true},
        {AreaFormat::Envy1, "Wield2", {kSword}, false, false},
        {AreaFormat::Envy2, "Wield2", {kSword}, false, false},
        {AreaFormat::ROM23, "Float", {kFloatOrb}, true, false},
        {AreaFormat::ROM24, "Float", {kFloatOrb}, true, false},
    };
    for (const Case& c : cases) {
      // The profile's Mode is the format's enum value, so the settings open in that dialect.
      Area area("Mode=" + std::to_string(int(c.format)) + "\n");
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      const char* name = dialect(c.format).display_name;
      QVERIFY2(dialog.wear_label(18)->text() == QString::fromLatin1(c.label), name);
      // The row is enabled exactly when its label is non-empty; Merc2 and Ogham16NT have none.
      QVERIFY2(dialog.wear_list(18)->isEnabled() == (c.label[0] != 0), name);
      QVERIFY2(offered(dialog.wear_list(18)) == c.offered, name);
      QVERIFY2(dialog.room_count_field()->isEnabled() == c.room_count, name);
      QVERIFY2(dialog.random_button()->isEnabled() == c.random, name);
      // Rows 0..17 do not depend on the dialect.
      QVERIFY2(dialog.wear_label(17)->text() == QStringLiteral("Hold:"), name);
      QVERIFY2(offered(dialog.wear_list(0)) == (std::set<int>{kTorch, kLantern}), name);
    }
  }

  // A room count of -1 is written as the count; the field shows what is
  // written, and only a change of either field changes the room count.
  void room_count_shows_what_is_saved() {
    // Each case holds a room count in argument4, optionally types into the count or room count
    // field, then checks the field's text, the stored argument4 and the 'M' line written in ROM
    // 2.4.
    struct Case {
      const char* what;
      AreaFormat format;
      int16_t room_count;  // held
      const char* count_typed;  // nullptr: untouched
      const char* room_count_typed;
      const char* shown;
      int16_t stored;
      const char* written;  // the 'M' line in ROM 2.4
    };
    const Case cases[] = {
        {"-1 shows the count; unchanged OK keeps it", AreaFormat::ROM24, -1, nullptr, nullptr, "2", -1,
         "M 1 3000 2 3001 2"},
        {"-1 beside a new count keeps the shown room count", AreaFormat::ROM24, -1, "5", nullptr, "2", 2,
         "M 1 3000 5 3001 2"},
        {"a typed room count is stored", AreaFormat::ROM24, -1, nullptr, "3", "2", 3, "M 1 3000 2 3001 3"},
        {"a room count of its own shows and stays", AreaFormat::ROM24, 4, "5", nullptr, "4", 4, "M 1 3000 5 3001 4"},
        {"no room count in Merc: -1 stays", AreaFormat::Merc2, -1, "5", nullptr, "2", -1, "M 1 3000 5 3001 5"},
    };
    for (const Case& c : cases) {
      Area area("Mode=" + std::to_string(int(c.format)) + "\n");
      // The count is set to 2 so that a held -1 shows as "2"; set_dirty(false) then discards these
      // direct edits, so is_dirty afterwards reflects the dialog only.
      area.placement().argument2 = 2;
      area.placement().argument4 = c.room_count;
      area.doc->set_dirty(false);
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      QVERIFY2(dialog.room_count_field()->text() == QString::fromLatin1(c.shown), c.what);
      if (c.count_typed) dialog.count_field()->setText(QString::fromLatin1(c.count_typed));
      if (c.room_count_typed) dialog.room_count_field()->setText(QString::fromLatin1(c.room_count_typed));
      dialog.accept();
      QVERIFY2(dialog.result() == QDialog::Accepted, c.what);
      QVERIFY2(area.placement().argument4 == c.stored, c.what);
      // Any typed field marks the document, even when the stored value does not move, as in the
      // case holding 4 that types only the count 5.
      QVERIFY2(area.doc->is_dirty() == (c.count_typed || c.room_count_typed), c.what);
      // Every case is written as ROM 2.4, so the last number of the 'M' line shows what a held -1
      // becomes; in the Merc2 case, -1 with count 5 stays -1 and is written as "5".
      const std::string text = area_text(*area.gui.app, *area.doc, AreaFormat::ROM24);
      QVERIFY2(text.find(c.written) != std::string::npos, c.what);
    }
  }

  void comment_is_kept_unless_changed() {
    {
      Area area;
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      // The stored comment starts with three tabs, but the field shows it without them; an
      // unchanged OK still keeps the tabs and leaves the document clean.
      QCOMPARE(dialog.comment_field()->text(), QStringLiteral("the wizard to The Temple"));
      dialog.accept();
      QCOMPARE(area.placement().comment, std::string("\t\t\tthe wizard to The Temple"));
      QVERIFY(!area.doc->is_dirty());
    }
    {
      Area area;
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      // A cleared comment is generated again from the new room, and the placement moves from the
      // Temple's list of placements to the Square's.
      dialog.comment_field()->clear();
      TMobResetDialog::select_vnum(dialog.location_list(), kSquare);
      dialog.accept();
      QCOMPARE(area.placement().comment, std::string("the wizard to The Square"));
      QCOMPARE(area.doc->find_room(kSquare)->room_mob_resets.size(), size_t(1));
      QVERIFY(area.doc->find_room(kTemple)->room_mob_resets.empty());
    }
  }

  // Starts from an inventory that holds one lantern.
  void inventory_adds_and_deletes() {
    Area area("Mode=1\n");
    TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
    QCOMPARE(dialog.inventory_list()->item(0)->text(), QStringLiteral("#3011: a lantern"));

    int beeps = beeps_sounded();
    // With no current row, delete has nothing to remove and only beeps.
    dialog.inventory_list()->clearSelection();
    dialog.inventory_list()->setCurrentRow(-1);
    dialog.delete_inventory();
    QCOMPARE(beeps_sounded(), beeps + 1);

    // A chooser answer of -1 adds no row; the count of 3 below is the lantern, the bag and the
    // random object.
    dialog.choose_object = [] { return std::optional<int>(-1); };  // OK without a line
    dialog.add_inventory();
    dialog.choose_object = [] { return std::optional<int>(kBag); };
    dialog.add_inventory();
    // The random chooser fills its command, class and quality, and returns true; the row shows
    // "RANDOM POTION (2)" and becomes the current row.
    dialog.choose_random = [](char& command, int& object_class, int& quality) {
      command = 'F';
      object_class = 2;
      quality = 2;
      return true;
    };
    dialog.add_random_object();
    QCOMPARE(dialog.inventory_list()->count(), 3);
    QCOMPARE(dialog.inventory_list()->item(1)->text(), QStringLiteral("#3032: a bag"));
    QCOMPARE(dialog.inventory_list()->item(2)->text(), QStringLiteral("RANDOM POTION (2)"));
    QCOMPARE(dialog.inventory_list()->currentRow(), 2);

    // Deleting row 0 removes the lantern; the bag is stored as a 'G' reset with limit 100, and the
    // random object as 'F' with its class and quality.
    dialog.inventory_list()->setCurrentRow(0);
    dialog.delete_inventory();
    dialog.accept();
    std::vector<std::tuple<char, int, int>> inventory;
    for (const TReset* reset : area.placement().inventory)
      inventory.emplace_back(reset->command, reset->argument1, reset->argument2);
    QCOMPARE(inventory, (std::vector<std::tuple<char, int, int>>{{'G', kBag, 100}, {'F', 2, 2}}));
  }

  void browsing_stores_and_moves() {
    Area area;
    // A second placement is built directly and appended with position -1; the dirty flag is then
    // cleared, so the checks below see only the dialog's own effect.
    TMobReset second(area.doc.get());
    second.argument1 = kGuard;
    second.argument2 = 2;
    second.argument3 = kSquare;
    store_mob_reset(*area.doc, second, -1);
    area.doc->set_dirty(false);

    TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(0), 0, true);
    int beeps = beeps_sounded();
    // At the first placement "<<" has nowhere to go: it beeps and stores nothing.
    dialog.browse(-1);
    QCOMPARE(beeps_sounded(), beeps + 1);
    QVERIFY(!area.doc->is_dirty());

    // ">>" stores the typed count 4 into the first placement, then shows the second: its count 2,
    // its guard, and "[none]" under Light, because the guard wears nothing.
    dialog.count_field()->setText(QStringLiteral("4"));
    dialog.browse(+1);
    QCOMPARE(area.placement(0).argument2, int16_t(4));
    QCOMPARE(dialog.model().position(), 1L);
    QCOMPARE(dialog.count_field()->text(), QStringLiteral("2"));
    QCOMPARE(chosen_vnum(dialog.mobile_list()), std::optional<int>(kGuard));
    QCOMPARE(dialog.wear_list(0)->currentIndex(), 0);  // "[none]"
    beeps = beeps_sounded();
    // At the last placement ">>" beeps.
    dialog.browse(+1);
    QCOMPARE(beeps_sounded(), beeps + 1);

    // 70000 does not fit the count, and the arrow in the comment cannot be held by an area file;
    // each OK is refused with its own message, in order, and the valid count 3 is not stored
    // either.
    dialog.count_field()->setText(QStringLiteral("70000"));
    dialog.accept();
    dialog.count_field()->setText(QStringLiteral("3"));
    dialog.comment_field()->setText(QString::fromUtf8("the guard \u2192 square"));
    dialog.accept();
    QCOMPARE(area.gui.ui.messages(),
             (std::vector<std::string>{"The count must be a number from -32768 to 32767.",
                                       "The comment holds a character that an area file cannot hold."}));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(area.placement(1).argument2, int16_t(2));
  }

  void opened_from_a_room_keeps_its_room() {
    Area area;
    // Opened from a room (false): the room cannot be changed and the browse buttons are off.
    TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, false);
    QVERIFY(!dialog.location_list()->isEnabled());
    QVERIFY(!dialog.previous_button()->isEnabled());
    QVERIFY(!dialog.next_button()->isEnabled());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Mob Reset"));
  }

  void values_not_offered_are_kept() {
    Area area;
    // A sword held in the hands, and a placement in a room of another area.
    TMobReset& placement = area.placement();
    // Wear location 9 and room 9999 are values the lists do not offer; the dialog shows them as
    // they are, and an unchanged OK leaves the document clean.
    placement.equipment[1]->argument3 = 9;
    placement.argument3 = 9999;
    TMobResetDialog dialog(*area.gui.app, *area.doc, placement, 0, true);
    QCOMPARE(dialog.location_list()->currentText(), QStringLiteral("#9999"));
    QCOMPARE(dialog.wear_list(9)->currentText(), QStringLiteral("#3020: a sword"));
    dialog.accept();
    QVERIFY(!area.doc->is_dirty());
  }

  void mob_resets_list_edits_and_adds_in_the_dialog() {
    Area area;
    QVERIFY(area.gui.app->editors().has_editor(kMobResets));
    struct Seen {
      QString title;
      bool room_changeable = false;
      int mobile_row = -2;
    } seen;
    // Queued with singleShot(0), this runs once edit_record's modal dialog is in its event loop;
    // it records what the dialog shows, then rejects it so that edit_record returns. Without such
    // a dialog, seen keeps its defaults, including mobile_row -2, and the checks fail.
    auto look_and_close = [&seen] {
      auto* dialog = qobject_cast<TMobResetDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = {dialog->windowTitle(), dialog->location_list()->isEnabled(), dialog->mobile_list()->currentIndex()};
      dialog->reject();
    };
    QTimer::singleShot(0, look_and_close);
    edit_record(*area.doc, area.gui.app->editors(), kMobResets, 0);
    QCOMPARE(seen.title, QStringLiteral("Mob Reset"));
    QVERIFY(seen.room_changeable);
    QCOMPARE(seen.mobile_row, 0);

    seen = {};
    QTimer::singleShot(0, look_and_close);
    // Position -1 opens a new placement; rejecting it leaves the document with its one placement.
    edit_record(*area.doc, area.gui.app->editors(), kMobResets, -1);
    QCOMPARE(seen.title, QStringLiteral("Mob Reset"));
    QCOMPARE(seen.mobile_row, -1);  // a new placement: nothing chosen yet
    QCOMPARE(area.doc->mob_resets.size(), size_t(1));
  }

  // The largest area the vnums allow: nineteen lists of 32767 objects.
  void opening_on_the_largest_area() {
    Area area;
    // Vnums 4000 through 32767 add 28768 objects, with wear bits that vary with the vnum modulo
    // 17.
    for (int vnum = 4000; vnum <= 32767; ++vnum)
      add_object(*area.doc, vnum, "thing", "a thing of some kind", 9, 1u | (1u << (vnum % 17)));
    QBENCHMARK {
      TMobResetDialog dialog(*area.gui.app, *area.doc, area.placement(), 0, true);
      QVERIFY(dialog.wear_list(5)->count() > 1000);
    }
  }

  // Every placement of every stock set shown and stored unchanged: the
  // document stays unchanged and saves to the same bytes.
  void corpus_placements_survive_an_unchanged_ok() {
    // Without the corpus the test is skipped rather than failed.
    if (!corpus_present()) QSKIP("no corpus");
    const std::set<std::string> stock = {"rom24/genealogy-rom24b6", "rom24/rom24b6-romolc", "rom23/rom23-mudomnibus",
                                         "merc2/genealogy-merc21",  "merc2/genealogy-merc20", "merc2/merc22-mobprogs",
                                         "envy1/genealogy-envy10",  "envy2/genealogy-envy20", "envy2/genealogy-envy22",
                                         "tfc1/zucchini-yaegar"};
    GuiApp gui;
    int placements = 0;
    for (const CorpusSet& set : kCorpusSets) {
      gui.app->settings().set_file_format(set.format);
      // A dialect that cannot be written is compared in ROM 2.4 output.
      const AreaFormat written = dialect(set.format).writable ? set.format : AreaFormat::ROM24;
      for (const std::filesystem::path& file : corpus_area_files(set.folder)) {
        const std::string name = corpus_name(file);
        // Keeps the name up to its second '/': a name such as "merc2/genealogy-merc21/…" is kept
        // when "merc2/genealogy-merc21" is in the stock set.
        if (!stock.count(name.substr(0, name.find('/', name.find('/') + 1)))) continue;
        // Two documents are opened from the same file: plain is never edited and serves as the
        // reference; a file that fails to open is skipped.
        TAreaDocument plain(gui.app->settings());
        TAreaDocument edited(gui.app->settings());
        if (!plain.Open(file.string()) || !edited.Open(file.string())) continue;
        // Clears any change mark set by loading, so only the dialog can set it.
        edited.set_dirty(false);
        if (edited.mob_resets.empty()) continue;
        gui.ui.log.clear();  // what the load asked
        // One dialog walks the placements with ">>", which stores each one
        // as OK does; OK stores the last.
        TMobResetDialog dialog(*gui.app, edited, edited.mob_resets[0], 0, true);
        for (size_t position = 1; position < edited.mob_resets.size(); ++position) {
          dialog.browse(+1);
          // Each ">>" must move exactly one position.
          QVERIFY2(dialog.model().position() == long(position), name.c_str());
        }
        dialog.accept();
        QVERIFY2(dialog.result() == QDialog::Accepted, name.c_str());
        QVERIFY2(gui.ui.log.empty(), name.c_str());
        placements += int(edited.mob_resets.size());
        QVERIFY2(!edited.is_dirty(), name.c_str());
        // Both documents, written in the same format, must give the same text.
        QVERIFY2(area_text(*gui.app, plain, written) == area_text(*gui.app, edited, written), name.c_str());
      }
    }
    qInfo("%d placements", placements);
  }
};

QTEST_MAIN(MobResetDialogTest)
#include "mob_reset_dialog_test.moc"
