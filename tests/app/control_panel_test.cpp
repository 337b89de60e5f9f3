// The control panel: its fields and their enabling, what OK stores and
// refuses, the recall list following the rooms, the area-wide actions.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "app/app/document_manager.h"
#include "app/dialogs/tilde_notice.h"
#include "app/views/control_panel.h"
#include "app/views/olc_header_fields.h"
#include "area_builder.h"
#include "core/docops/area_ops.h"
#include "core/docops/record_ops.h"

using namespace brg;
using namespace brg::app;

namespace {

// Areas built with this profile get the Envy-only behaviour checked below: an enabled recall list
// and an editable toughest field. Temple built with no profile gets neither.
const char* const kEnvy2 = "Mode=4\n";

// The recall combo's current text: "#vnum: room name" for a room of this area, or "#vnum" alone
// for a vnum no room here has.
QString shown_recall(const TControlPanel& panel) { return panel.recall_list()->currentText(); }

// Three rooms, 3001 to 3010, and four mobiles. The second argument of mobile() is the level, as
// the stronger/weaker case shows with 10 becoming 11. Guard and captain tie at level 30, and the
// cases expect the guard, mobiles[1], to be shown as toughest. The rat, level 2, is the weakest.
struct Temple : BuiltArea {
  explicit Temple(const std::string& profile = {}) : BuiltArea(profile) {
    room(3001, "The Temple");
    room(3005, "The Altar");
    room(3010, "The Yard");
    mobile(3000, 10, "the priest");
    mobile(3001, 30, "the guard");
    mobile(3002, 2, "the rat");
    mobile(3003, 30, "the captain");
  }
};

}  // namespace

class ControlPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void fields_show_the_area_and_enable_by_dialect_and_check_box() {
    Temple area(kEnvy2);
    area.doc->name = "Midgaard";
    area.doc->recall = 3005;
    area.doc->area_data.timezone = -3;
    TControlPanel panel(*area.doc);
    QCOMPARE(panel.name_field()->text(), QStringLiteral("Midgaard"));
    // Four entries: the "[Temple/Healer]" choice at index 0, then the three rooms at indices 1 to
    // 3.
    QCOMPARE(panel.recall_list()->count(), 4);
    QCOMPARE(panel.recall_list()->itemText(0), QStringLiteral("[Temple/Healer]"));
    QCOMPARE(shown_recall(panel), QStringLiteral("#3005: The Altar"));
    QVERIFY(panel.recall_list()->isEnabled());
    QCOMPARE(panel.timezone_field()->text(), QStringLiteral("-3"));
    QCOMPARE(panel.toughest_field()->text(), QString::fromStdString(area.doc->mobiles[1].describe()));
    QCOMPARE(panel.weakest_field()->text(), QString::fromStdString(area.doc->mobiles[2].describe()));
    QVERIFY(!panel.troll_box()->isChecked());
    QVERIFY(!panel.weather_field(kMinTemp)->isEnabled());
    QVERIFY(!panel.coherence_box()->isEnabled());
    // The troll box switches on the weather fields, the repop text and the coherence box together.
    panel.troll_box()->setChecked(true);
    QVERIFY(panel.weather_field(kMinTemp)->isEnabled());
    QVERIFY(panel.repop_field()->isEnabled());
    QVERIFY(panel.coherence_box()->isEnabled());

    Temple merc;
    TControlPanel merc_panel(*merc.doc);
    QVERIFY(!merc_panel.recall_list()->isEnabled());
    QVERIFY(merc_panel.toughest_field()->isReadOnly());
    BuiltArea empty;
    TControlPanel empty_panel(*empty.doc);
    QVERIFY(empty_panel.toughest_field()->text().isEmpty());
    QVERIFY(empty_panel.weakest_field()->text().isEmpty());
  }

  void an_unchanged_ok_keeps_every_value_and_a_recall_of_another_area() {
    Temple area(kEnvy2);
    // 7000 names no room of this area. The recall list still shows it as a bare "#7000", and OK
    // keeps it.
    area.doc->recall = 7000;
    area.doc->areadata_end = 1;
    area.doc->area_data.flags = 6;
    // 150 is above the 0 to 100 range of the min-precip field, yet an unchanged OK must leave it
    // as the document holds it.
    area.doc->area_data.min_precip = 150;  // a value the reader keeps
    area.doc->area_data.repop = "A bell~ rings";
    const AreaSettings before = area_settings_of(*area.doc);
    TControlPanel panel(*area.doc);
    QCOMPARE(shown_recall(panel), QStringLiteral("#7000"));
    QVERIFY(panel.ok());
    QVERIFY(area_settings_of(*area.doc) == before);
    // Nothing changed, so nothing is marked and no step is recorded.
    QVERIFY(!area.doc->is_dirty());
    QCOMPARE(area.doc->history().step_count(), size_t(0));
  }

  void ok_stores_the_edited_fields() {
    Temple area(kEnvy2);
    area.doc->area_data.flags = 6;
    TControlPanel panel(*area.doc);
    // keyClicks types after any existing text. The tilde is still shown here and only becomes a
    // dash, with one notice, when OK stores it.
    QTest::keyClicks(panel.name_field(), "New~Town");
    QCOMPARE(panel.name_field()->text(), QStringLiteral("New~Town"));  // shown as typed until OK
    // Index 3 is the third room, #3010, after the placeholder and #3001 and #3005.
    panel.recall_list()->setCurrentIndex(3);
    panel.troll_box()->setChecked(true);
    panel.weather_field(kMaxWind)->setValue(120);
    // The spin box stops the value at -200, its minimum, so -500 is stored as -200.
    panel.weather_field(kMinTemp)->setValue(-500);  // held at the reader's limit
    panel.max_change_field()->setValue(9);
    panel.timezone_field()->setText("12");
    panel.repop_field()->setText("Bells\tring");
    // With flags at 6, ticking coherence stores 7, which is the lowest bit set on top of the
    // others.
    panel.coherence_box()->setChecked(true);
    QVERIFY(panel.ok());
    QCOMPARE(area.doc->name, std::string("New-Town"));
    QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{kTildeWrittenAsDash});
    QCOMPARE(area.doc->recall, 3010);
    QCOMPARE(area.doc->areadata_end, 1);
    QCOMPARE(area.doc->area_data.max_wind, 120);
    QCOMPARE(area.doc->area_data.min_temp, -200);
    QCOMPARE(area.doc->area_data.max_change, 9);
    QCOMPARE(area.doc->area_data.timezone, 12);
    QCOMPARE(area.doc->area_data.repop, std::string("Bells ring"));
    QCOMPARE(area.doc->area_data.flags, 7);
  }

  // The builders and security header is hidden for an area read as plain ROM24 and shown for one
  // read from an OLC file. The ROM24OLC area uses the same "Mode=6" profile.
  void builders_and_security_show_for_an_olc_area_and_are_stored() {
    Temple classic("Mode=6\n");
    classic.doc->read_format = AreaFormat::ROM24;
    TControlPanel classic_panel(*classic.doc);
    QVERIFY(classic_panel.olc_header()->isHidden());

    Temple area("Mode=6\n");
    area.doc->read_format = AreaFormat::ROM24OLC;  // read from an OLC file
    area.doc->olc.builders = "Ann";
    area.doc->olc.security = 12;  // beyond the usual levels: kept
    TControlPanel panel(*area.doc);
    QVERIFY(!panel.olc_header()->isHidden());
    QCOMPARE(panel.olc_header()->builders()->text(), QStringLiteral("Ann"));
    QCOMPARE(panel.olc_header()->security()->value(), 12);
    QVERIFY(panel.ok());
    QCOMPARE(area.doc->olc.builders, std::string("Ann"));
    QCOMPARE(area.doc->olc.security, 12);

    TControlPanel again(*area.doc);
    again.olc_header()->builders()->setText(QStringLiteral("Ann Bob"));
    again.olc_header()->security()->setValue(3);
    QVERIFY(again.ok());
    QCOMPARE(area.doc->olc.builders, std::string("Ann Bob"));
    QCOMPARE(area.doc->olc.security, 3);
    // One step takes the panel's edit back.
    QVERIFY(area.doc->history().undo());
    QCOMPARE(area.doc->olc.builders, std::string("Ann"));
    QCOMPARE(area.doc->olc.security, 12);
  }

  // A timezone from -24 to 24 is stored. Anything else, including text that is not a number or one
  // too big for an int, is refused with one Stop message. Refused input leaves the old value 5 and
  // does not mark the document.
  void a_timezone_outside_the_day_is_refused_and_the_panel_stays() {
    const struct {
      const char* text;
      bool accepted;
      int stored;
    } cases[] = {{"24", true, 24}, {"-24", true, -24}, {"25", false, 0}, {"-25", false, 0},
                 {"99", false, 0}, {"x", false, 0},    {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
      Temple area;
      area.doc->area_data.timezone = 5;
      TControlPanel panel(*area.doc);
      panel.timezone_field()->setText(c.text);
      QCOMPARE(panel.ok(), c.accepted);
      QCOMPARE(area.doc->area_data.timezone, c.accepted ? c.stored : 5);
      QCOMPARE(area.doc->is_dirty(), c.accepted);
      const std::vector<std::string> said = area.gui.ui.messages();
      QCOMPARE(said.size(), size_t(c.accepted ? 0 : 1));
      if (!c.accepted) QCOMPARE(area.gui.ui.log.back().icon, MessageIcon::Stop);
    }
  }

  void a_character_outside_latin1_is_refused() {
    Temple area;
    TControlPanel panel(*area.doc);
    // The e with an acute accent fits Latin-1 but the euro sign does not, so the name as a whole
    // is refused.
    panel.name_field()->setText(QStringLiteral("Caf\u00e9 \u20ac"));
    QVERIFY(!panel.ok());
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
    QVERIFY(!area.doc->is_dirty());
  }

  void weather_fields_hold_the_ranges_the_reader_keeps() {
    Temple area;
    // The max-precip field's minimum is lowered to -7 so that it can show this stored value rather
    // than clamp it.
    area.doc->area_data.max_precip = -7;  // outside, yet in the document: kept
    TControlPanel panel(*area.doc);
    const struct {
      int field, low, high;
    } ranges[] = {{kMinTemp, -200, 200}, {kMaxTemp, -200, 200}, {kMinPrecip, 0, 100}, {kMaxPrecip, -7, 100},
                  {kMinWind, 0, 200},    {kMaxWind, 0, 200},    {kMinMagic, 0, 100},   {kMaxMagic, 0, 100}};
    for (const auto& r : ranges) {
      QCOMPARE(panel.weather_field(r.field)->minimum(), r.low);
      QCOMPARE(panel.weather_field(r.field)->maximum(), r.high);
    }
    QCOMPARE(panel.weather_field(kMaxPrecip)->value(), -7);
  }

  void the_recall_list_follows_the_rooms_and_keeps_the_edits() {
    Temple area(kEnvy2);
    TControlPanel panel(*area.doc);
    panel.name_field()->setText("Edited");
    // Index 2 is the second room, #3005 The Altar.
    panel.recall_list()->setCurrentIndex(2);  // #3005
    area.gui.ui.inputs.push_back("100");
    // Renumbering from 100 gives the rooms 100, 101 and 102 in order, so The Altar becomes #101.
    // The combo keeps following it, and the name typed before is not reset.
    panel.renumber_zone();
    QCOMPARE(shown_recall(panel), QStringLiteral("#101: The Altar"));
    QCOMPARE(panel.name_field()->text(), QStringLiteral("Edited"));
    // A room stored at index -1 is appended, so the list grows to 5: the placeholder plus four
    // rooms.
    store_room(*area.doc, new_room(*area.doc), -1);
    QCOMPARE(panel.recall_list()->count(), 5);
    QCOMPARE(shown_recall(panel), QStringLiteral("#101: The Altar"));
    // Deleting room 1, The Altar, leaves the count at 5. Two rooms remain, and the chosen recall
    // stays in the list as a bare "#101" entry.
    delete_record(*area.doc, kRooms, 1);
    QCOMPARE(panel.recall_list()->count(), 5);
    QCOMPARE(shown_recall(panel), QStringLiteral("#101"));
    QVERIFY(panel.ok());
    QCOMPARE(area.doc->recall, 101);
    QCOMPARE(area.doc->name, std::string("Edited"));
  }

  // Each mobile takes the next vnum from the first number entered. With four mobiles, 32764 puts
  // the last at 32767, but 32765 would need 32768, so it is refused. A leading number is read past
  // trailing junk and a leading space or plus. An empty answer or one of 0 or less is refused with
  // a message. A cancelled prompt changes nothing and says nothing.
  void renumber_asks_and_refuses_what_does_not_fit() {
    const struct {
      std::optional<std::string> input;
      int first_room;  // -1: refused
    } cases[] = {{"32700", 32700}, {"32764", 32764}, {"32765", -1}, {"0", -1},         {"-5", -1},
                 {"", -1},         {"3000abc", 3000}, {" +42", 42},  {std::nullopt, 3001}};
    for (const auto& c : cases) {
      Temple area;
      TControlPanel panel(*area.doc);
      area.gui.ui.inputs.push_back(c.input);
      panel.renumber_button()->click();
      QCOMPARE(area.gui.ui.texts(ScriptedUi::Kind::Input),
               (std::vector<std::string>{"Enter new beginning VNUM|9900|7"}));
      const bool refused = c.first_room < 0;
      QCOMPARE(area.gui.ui.messages(),
               refused ? std::vector<std::string>{"That is not a valid VNUM."} : std::vector<std::string>{});
      QCOMPARE(int(area.doc->rooms[0].vnum), refused ? 3001 : c.first_room);
    }
  }

  void stronger_and_weaker_change_every_level() {
    Temple area;
    TControlPanel panel(*area.doc);
    const QString toughest = panel.toughest_field()->text();
    // Each button changes the level of each mobile, not only the toughest. 10 goes to 11 and 30 to
    // 33, and after Weaker the level-10 mobile is at 9.
    panel.stronger_button()->click();
    QCOMPARE(area.doc->mobiles[0].level, 11);
    QCOMPARE(area.doc->mobiles[1].level, 33);
    panel.weaker_button()->click();
    QCOMPARE(area.doc->mobiles[0].level, 9);
    QCOMPARE(area.doc->mobiles[2].level, 2);
    // After both buttons the toughest field reads as it did before.
    QCOMPARE(panel.toughest_field()->text(), toughest);
  }

  void text_to_clipboard_puts_every_text_of_the_area() {
    Temple area;
    // A description of 1.2 million characters checks that the clipboard copy is not cut short.
    area.doc->rooms[2].description = std::string(1200000, 'y');
    TControlPanel panel(*area.doc);
    panel.clipboard_button()->click();
    QCOMPARE(area.gui.clipboard.text, area_texts(*area.doc));
    QVERIFY(area.gui.clipboard.text.size() > 1200000);
  }

  void rom24_shows_the_name_credits_and_range_as_the_file_holds_them() {
    Temple area("Mode=6\n");
    area.doc->short_name = "Midgaard";
    area.doc->name = "{ All } Diku    Midgaard";
    TControlPanel panel(*area.doc);
    // Under this profile the name field edits short_name, and the credits field edits the full
    // name line.
    QCOMPARE(panel.name_field()->text(), QStringLiteral("Midgaard"));
    QCOMPARE(panel.credits_field()->text(), QStringLiteral("{ All } Diku    Midgaard"));
    QVERIFY(panel.credits_field()->isVisibleTo(&panel));
    // The range the header is written with: the hundreds around the rooms.
    QCOMPARE(panel.vnum_low_field()->value(), 3000);
    // The rooms and mobiles run from 3000 to 3010, so the hundreds around them are 3000 to 3099.
    QCOMPARE(panel.vnum_high_field()->value(), 3099);
    QTest::keyClicks(panel.name_field(), " Town");
    panel.credits_field()->setText(QStringLiteral("{ 1 50} Ann   Midgaard~Town"));
    QVERIFY(panel.ok());
    // The typed " Town" is appended to "Midgaard".
    QCOMPARE(area.doc->short_name, std::string("Midgaard Town"));
    // The tilde in the credits is stored as a dash.
    QCOMPARE(area.doc->name, std::string("{ 1 50} Ann   Midgaard-Town"));
    QVERIFY(!area.doc->vnum_range);  // not edited: still derived from the rooms
    // The panel's edit of short_name and name is one history step, undone together.
    QVERIFY(area.doc->history().undo());
    QCOMPARE(area.doc->short_name, std::string("Midgaard"));

    Temple envy(kEnvy2);
    envy.doc->short_name = "Midgaard";
    envy.doc->name = "Midgaard of Envy";
    TControlPanel envy_panel(*envy.doc);
    QCOMPARE(envy_panel.name_field()->text(), QStringLiteral("Midgaard of Envy"));
    // Under the Envy profile the name field shows the full name, and the credits and vnum range
    // fields are hidden.
    QVERIFY(!envy_panel.credits_field()->isVisibleTo(&envy_panel));
    QVERIFY(!envy_panel.vnum_low_field()->isVisibleTo(&envy_panel));
  }

  // Rooms are checked before mobiles. From 3005 both room #3001 and mobiles #3000 to #3003 fall
  // outside, yet the one message names the room. A high end below the low end is refused by naming
  // the low end as the least allowed high value.
  void a_vnum_range_must_hold_every_record() {
    const struct {
      int low, high;
      const char* refusal;  // nullptr: stored
    } cases[] = {
        {3000, 3099, nullptr},  // as shown: left derived
        {3000, 3199, nullptr},
        {1, 32767, nullptr},
        {3001, 3099, "Mobile #3000 lies outside the vnums 3001 to 3099."},
        {3005, 3099, "Room #3001 lies outside the vnums 3005 to 3099."},
        {3000, 3005, "Room #3010 lies outside the vnums 3000 to 3005."},
        {3000, 2999, "The highest vnum must be from 3000 to 32767."},
        {0, 3099, "The lowest vnum must be from 1 to 32767."},
    };
    for (const auto& c : cases) {
      Temple area("Mode=6\n");
      TControlPanel panel(*area.doc);
      panel.vnum_low_field()->setValue(c.low);
      panel.vnum_high_field()->setValue(c.high);
      QCOMPARE(panel.ok(), c.refusal == nullptr);
      QCOMPARE(area.gui.ui.messages(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
      // A range equal to the derived 3000 to 3099 is treated as no edit. It leaves vnum_range
      // unset and the document clean.
      const bool edited = c.refusal == nullptr && !(c.low == 3000 && c.high == 3099);
      QCOMPARE(area.doc->vnum_range.has_value(), edited);
      QCOMPARE(area.doc->is_dirty(), edited);
      if (edited) QVERIFY((*area.doc->vnum_range == AreaVnumRange{c.low, c.high}));
    }
  }

  void the_panel_follows_a_renumber_and_its_undo() {
    Temple area;
    TControlPanel panel(*area.doc);
    area.gui.ui.inputs.push_back("100");
    panel.renumber_zone();
    // The panel refreshes after the renumber. The guard and rat, formerly #3001 and #3002, now
    // show as #101 and #102.
    QCOMPARE(panel.toughest_field()->text(), QString::fromStdString(area.doc->mobiles[1].describe()));
    QVERIFY(panel.toughest_field()->text().contains(QStringLiteral("#101")));
    QVERIFY(panel.weakest_field()->text().contains(QStringLiteral("#102")));
    // OK with nothing changed in the panel adds no step of its own, so the
    // first undo takes back the renumber.
    QVERIFY(panel.ok());
    QCOMPARE(area.doc->history().step_count(), size_t(1));
    QCOMPARE(area.doc->history().undo_name(), std::string("Renumber Zone"));

    // A panel opened after the renumber also follows its undo, going back to #3002.
    TControlPanel again(*area.doc);
    QVERIFY(area.doc->history().undo());
    QVERIFY(again.weakest_field()->text().contains(QStringLiteral("#3002")));
    // Undo of an area-data step shows the data as it was.
    again.name_field()->setText(QStringLiteral("Edited"));
    QVERIFY(again.ok());
    TControlPanel third(*area.doc);
    QCOMPARE(third.name_field()->text(), QStringLiteral("Edited"));
    QVERIFY(area.doc->history().undo());
    // The open panel follows the undo of an area-data step and goes back to the empty name.
    QCOMPARE(third.name_field()->text(), QString());
  }

  void the_troll_group_reads_at_any_size() {
    Temple area;
    TControlPanel panel(*area.doc);
    // The panel is laid out at three sizes, from cramped to roomy. Each visible spin box must get
    // at least its minimum size hint.
    for (const QSize size : {QSize(200, 150), QSize(520, 340), QSize(900, 700)}) {
      panel.resize(size);
      panel.show();
      QCoreApplication::processEvents();
      for (QSpinBox* box : panel.findChildren<QSpinBox*>()) {
        if (!box->isVisibleTo(&panel)) continue;
        QVERIFY2(box->width() >= box->minimumSizeHint().width(), qPrintable(QString::number(size.width())));
        QVERIFY2(box->height() >= box->minimumSizeHint().height(), qPrintable(QString::number(size.height())));
      }
      // A spin box's own inner line edit is skipped. Only the standalone fields are checked for
      // height.
      for (QLineEdit* field : panel.findChildren<QLineEdit*>())
        if (field->isVisibleTo(&panel) && !qobject_cast<QSpinBox*>(field->parentWidget()))
          QVERIFY(field->height() >= field->minimumSizeHint().height());
    }
  }

  void add_view_makes_a_panel_that_closes_on_ok_and_cancel() {
    GuiApp gui("Mode=6\n");
    TDocManager& docs = gui.app->documents();
    TAreaDocument* doc = docs.open_path(QString::fromStdString(gui.sample_copy("sample.are")));
    QVERIFY(doc);
    QSignalSpy changed(&docs, &TDocManager::document_changed);
    QSignalSpy help(&docs, &TDocManager::help_requested);
    // The panel is added as a second view beside the one open_path made, hence 2 views.
    auto* panel = qobject_cast<TControlPanel*>(docs.add_view(*doc, docs.template_index("Control Panel")));
    QVERIFY(panel);
    QCOMPARE(docs.views_of(*doc).size(), 2);
    panel->buttons()->button(QDialogButtonBox::Help)->click();
    QCOMPARE(help.size(), 1);
    // Help asks the manager for the panel's own topic through help_requested.
    QCOMPARE(help.first().first().toInt(), TControlPanel::kHelpTopic);
    panel->credits_field()->setText(QStringLiteral("{ All } Builders  Sample"));
    QVERIFY(panel->ok());
    // The view closed by OK is counted as gone only once pending deletions have run.
    flush_deletes();
    QCOMPARE(docs.views_of(*doc).size(), 1);
    QVERIFY(doc->is_dirty());
    QVERIFY(changed.size() >= 1);

    auto* again = qobject_cast<TControlPanel*>(docs.add_view(*doc, docs.template_index("Control Panel")));
    // Cancel closes the panel too, leaving the one view.
    again->buttons()->button(QDialogButtonBox::Cancel)->click();
    flush_deletes();
    QCOMPARE(docs.views_of(*doc).size(), 1);
    QVERIFY(docs.add_view(*doc, docs.template_index("Map")));
  }
};

QTEST_MAIN(ControlPanelTest)
#include "control_panel_test.moc"
