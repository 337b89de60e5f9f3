// The number fields of every record dialog: typing takes only a number,
// OK refuses letters and values the field cannot hold (naming the field and
// its range, the focus on the field, nothing stored) and stores the rest.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app/qt_text.h"
#include "app/dialogs/cust_object_dialog.h"
#include "app/dialogs/help_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/rom_mob_dialog.h"
#include "app/dialogs/rom_object_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "app/views/control_panel.h"
#include "core/flagdb/type_library.h"
#include "room_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// One number field of one dialog, opened on the sample area (ROM 2.4).
struct FieldCase {
  // Each case names its field, opens the dialog, finds the line edit and reads the stored value
  // back as text, so that one loop can test every field.
  const char* name;
  std::function<QWidget*(RoomArea&)> open;  // the dialog, owned by the caller
  std::function<QLineEdit*(QWidget*)> field;
  std::function<QString(RoomArea&)> stored;
  const char* refused;  // the message for letters and values beyond the range
  // beyond is a value just outside the field's range; good is typed as given, and good_stored is
  // what reading it back must give, as " 0 " reads back as "0" and "+30" as "30".
  const char* beyond;
  const char* good;
  const char* good_stored;
};

// Unchecked cast; each case casts only to the type its own open lambda made.
template <class Dialog>
Dialog* as(QWidget* dialog) {
  return static_cast<Dialog*>(dialog);
}

QString number(long value) { return QString::number(value); }

const std::vector<FieldCase>& field_cases() {
  // Built once on first use and shared by every later call.
  static const std::vector<FieldCase> cases = {
      {"shop % buy", [](RoomArea& a) -> QWidget* { return new TShopDialog(*a.gui.app, *a.doc, a.doc->shops[0], 0, false); },
       [](QWidget* d) { return as<TShopDialog>(d)->profit_buy(); },
       [](RoomArea& a) { return number(a.doc->shops[0].profit_buy); },
       "The % buy must be a number from 0 to 32767.", "-5", "150", "150"},
      {"shop close hour", [](RoomArea& a) -> QWidget* { return new TShopDialog(*a.gui.app, *a.doc, a.doc->shops[0], 0, false); },
       [](QWidget* d) { return as<TShopDialog>(d)->close_hour(); },
       [](RoomArea& a) { return number(a.doc->shops[0].close_hour); },
       "The close hour must be a number from 0 to 23.", "24", "23", "23"},
      {"shop open hour", [](RoomArea& a) -> QWidget* { return new TShopDialog(*a.gui.app, *a.doc, a.doc->shops[0], 0, false); },
       [](QWidget* d) { return as<TShopDialog>(d)->open_hour(); },
       [](RoomArea& a) { return number(a.doc->shops[0].open_hour); },
       "The open hour must be a number from 0 to 23.", "99", " 0 ", "0"},
      {"help level", [](RoomArea& a) -> QWidget* { return new THelpDialog(*a.gui.app, *a.doc, a.doc->helps[0], 0); },
       [](QWidget* d) { return as<THelpDialog>(d)->level(); },
       [](RoomArea& a) { return number(a.doc->helps[0].help_level); },
       "The level must be a number from -32768 to 32767.", "32768", "-1", "-1"},
      {"mobile level", [](RoomArea& a) -> QWidget* { return new TMobDialog(*a.gui.app, *a.doc, a.doc->mobiles[0], 0); },
       [](QWidget* d) { return as<TMobDialog>(d)->level(); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].level); },
       "The level must be a number from -32768 to 32767.", "32768", "+30", "30"},
      {"mobile alignment", [](RoomArea& a) -> QWidget* { return new TMobDialog(*a.gui.app, *a.doc, a.doc->mobiles[0], 0); },
       [](QWidget* d) { return as<TMobDialog>(d)->alignment(); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].alignment); },
       "The alignment must be a number from -32768 to 32767.", "40000", "-350", "-350"},
      {"ROM hitroll", [](RoomArea& a) -> QWidget* { return new TNewRomMobDialog(*a.gui.app, a.doc->mobiles[0]); },
       [](QWidget* d) { return as<TNewRomMobDialog>(d)->hitroll(); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].hitroll); },
       "The hitroll must be a number from -2147483648 to 2147483647.", "2147483648", "12", "12"},
      {"ROM armor", [](RoomArea& a) -> QWidget* { return new TNewRomMobDialog(*a.gui.app, a.doc->mobiles[0]); },
       [](QWidget* d) { return as<TNewRomMobDialog>(d)->armor_class(2); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].ac_slash); },
       "The armor class against slash must be a number from -32768 to 32767.", "-40000", "-7", "-7"},
      {"ROM gold", [](RoomArea& a) -> QWidget* { return new TNewRomMobDialog(*a.gui.app, a.doc->mobiles[0]); },
       [](QWidget* d) { return as<TNewRomMobDialog>(d)->gold(); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].gold); },
       "The gold must be a number from -2147483648 to 2147483647.", "2147483648", "2147483647", "2147483647"},
      {"ROM group", [](RoomArea& a) -> QWidget* { return new TNewRomMobDialog(*a.gui.app, a.doc->mobiles[0]); },
       [](QWidget* d) { return as<TNewRomMobDialog>(d)->group(); },
       [](RoomArea& a) { return number(a.doc->mobiles[0].group); },
       "The mobile group must be a number from -32768 to 32767.", "32768", "7", "7"},
      {"ROM mana dice", [](RoomArea& a) -> QWidget* { return new TNewRomMobDialog(*a.gui.app, a.doc->mobiles[0]); },
       [](QWidget* d) { return as<TNewRomMobDialog>(d)->mana_dice(); },
       [](RoomArea& a) {
         const TMobile& m = a.doc->mobiles[0];
         // The bonus always follows a '+', so the good text "3d9-2" reads back as "3d9+-2".
         return QStringLiteral("%1d%2+%3").arg(m.mana_number).arg(m.mana_size).arg(m.mana_bonus);
       },
       "The mana dice must be written as NdS+B (for example 2d6+3, 2d6-1 or 2d6), each number up to 32767.",
       "2d8+40000", "3d9-2", "3d9+-2"},
      {"object weight", [](RoomArea& a) -> QWidget* { return new TObjDialog(*a.gui.app, *a.doc, a.doc->objects[0], 0); },
       [](QWidget* d) { return as<TObjDialog>(d)->weight_field(); },
       [](RoomArea& a) { return number(a.doc->objects[0].weight); },
       "The weight must be a number from -32768 to 32767.", "32768", "25", "25"},
      {"object cost", [](RoomArea& a) -> QWidget* { return new TObjDialog(*a.gui.app, *a.doc, a.doc->objects[0], 0); },
       [](QWidget* d) { return as<TObjDialog>(d)->cost_field(); },
       [](RoomArea& a) { return number(a.doc->objects[0].cost); },
       "The cost must be a number from -2147483648 to 2147483647.", "2147483648", "300", "300"},
      {"apply modifier", [](RoomArea& a) -> QWidget* { return new TObjDialog(*a.gui.app, *a.doc, a.doc->objects[0], 0); },
       [](QWidget* d) {
         // The "By:" field edits the selected apply, so row 0 is selected before the field is
         // used.
         as<TObjDialog>(d)->apply_list()->setCurrentRow(0);
         return as<TObjDialog>(d)->by_field();
       },
       [](RoomArea& a) { return number(a.doc->objects[0].applies[0].modifier); },
       "The apply's \"By:\" must be a number from -32768 to 32767.", "32768", "-2", "-2"},
      {"weapon dice value", [](RoomArea& a) -> QWidget* { return new TObjDialog(*a.gui.app, *a.doc, a.doc->objects[0], 0); },
       [](QWidget* d) { return as<TObjDialog>(d)->value_field(1)->lineEdit(); },
       [](RoomArea& a) { return to_qt(a.doc->objects[0].values[1]); },
       "Value 1 (dice) must be a number from -2147483648 to 2147483647.", "99999999999", "3", "3"},
      {"ROM object level", [](RoomArea& a) -> QWidget* { return new TRomObjectDialog(*a.gui.app, a.doc->objects[0]); },
       [](QWidget* d) { return as<TRomObjectDialog>(d)->level_field(); },
       [](RoomArea& a) { return number(a.doc->objects[0].level); },
       "The level must be a number from -32768 to 32767.", "32768", "20", "20"},
      {"mob reset count", [](RoomArea& a) -> QWidget* {
         return new TMobResetDialog(*a.gui.app, *a.doc, a.doc->mob_resets[0], 0, true);
       },
       [](QWidget* d) { return as<TMobResetDialog>(d)->count_field(); },
       [](RoomArea& a) { return number(a.doc->mob_resets[0].argument2); },
       "The count must be a number from -32768 to 32767.", "40000", "3", "3"},
      {"room randomize", [](RoomArea& a) -> QWidget* { return new TRoomDialog(*a.gui.app, *a.doc, a.room(9901), a.position(9901)); },
       [](QWidget* d) { return as<TRoomDialog>(d)->randomize_field(); },
       [](RoomArea& a) { return number(a.room(9901).random_reset ? a.room(9901).random_reset->argument2 : 0); },
       kRandomizeRefused, "7", "4", "4"},
      {"numeric type", [](RoomArea& a) -> QWidget* {
         // The numeric type lives in the settings' type library, not the document, so stored reads
         // it from there.
         return new TCustObjectDialog(*a.gui.app, "weapon", a.gui.app->settings().library());
       },
       [](QWidget* d) { return as<TCustObjectDialog>(d)->number_field(); },
       [](RoomArea& a) { return number(a.gui.app->settings().library().TypeData("weapon")->number); },
       "The numeric type must be a number from 0 to 999.", "-1", "41", "41"},
  };
  return cases;
}

// The focus is on the field, or on the list whose text it is.
bool focused_on(QWidget* dialog, QLineEdit* field) {
  // An ancestor counts too: for the weapon dice value the field is a combo box's line edit, and
  // the focus may sit on the combo box.
  QWidget* focus = dialog->focusWidget();
  return focus == field || (focus && focus->isAncestorOf(field));
}

// Presses OK; true when the dialog took the fields.
bool press_ok(QWidget* dialog) {
  // Assumes every dialog a case opens is a QDialog; a refused accept leaves the result at
  // Rejected.
  auto* box = static_cast<QDialog*>(dialog);
  box->accept();
  return box->result() == QDialog::Accepted;
}

}  // namespace

class NumberFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void every_number_field_takes_only_what_it_can_hold() {
    for (const FieldCase& c : field_cases()) {
      const QByteArray name(c.name);
      // Letters, trailing letters, an inner space and an out-of-range value are each tried on a
      // fresh area, so no refusal sees an earlier one's state.
      for (const char* text : {"abc", "12abc", "4 2", c.beyond}) {
        RoomArea area;
        std::unique_ptr<QWidget> dialog(c.open(area));
        // Shown so that focusWidget reports where the refusal put the focus.
        dialog->show();
        QLineEdit* field = c.field(dialog.get());
        const QString before = c.stored(area);
        // As if pasted past the typing rules: OK itself must refuse it.
        field->setMaxLength(32767);
        field->setText(QString::fromLatin1(text));
        QVERIFY2(!press_ok(dialog.get()), name + " took " + text);
        // Exactly one message, the one naming this field and its range.
        QVERIFY2(area.gui.ui.messages() == std::vector<std::string>{c.refused}, name);
        QVERIFY2(focused_on(dialog.get(), field), name);
        // After a refusal the value is unchanged and the document is not marked changed.
        QCOMPARE(c.stored(area), before);
        QVERIFY2(!area.doc->is_dirty(), name);
      }
      RoomArea area;
      std::unique_ptr<QWidget> dialog(c.open(area));
      QLineEdit* field = c.field(dialog.get());
      // Typing: letters do not get in at all.
      field->clear();
      // keyClicks goes through the typing rules, so letters typed into a cleared field leave it
      // empty.
      QTest::keyClicks(field, "xyz");
      QVERIFY2(field->text().isEmpty(), name);
      field->setText(QString::fromLatin1(c.good));
      QVERIFY2(press_ok(dialog.get()), name);
      QVERIFY2(area.gui.ui.messages().empty(), name);
      QCOMPARE(c.stored(area), QString::fromLatin1(c.good_stored));
    }
  }

  // A value held beyond a field's range survives an unchanged OK.
  void values_held_beyond_the_range_are_kept() {
    RoomArea area;
    // Each value lies outside its field's range; since the fields are left untouched, OK must
    // accept them and store them as held, with no message.
    area.doc->shops[0].close_hour = 99;
    area.doc->shops[0].profit_sell = -5;
    area.doc->objects[0].weight = 70000;
    TShopDialog shop(*area.gui.app, *area.doc, area.doc->shops[0], 0, false);
    QVERIFY(press_ok(&shop));
    TObjDialog object(*area.gui.app, *area.doc, area.doc->objects[0], 0);
    QVERIFY(press_ok(&object));
    QCOMPARE(area.doc->shops[0].close_hour, int16_t(99));
    QCOMPARE(area.doc->shops[0].profit_sell, int16_t(-5));
    QCOMPARE(area.doc->objects[0].weight, 70000);
    QVERIFY(area.gui.ui.log.empty());
  }

  void the_control_panel_timezone_is_a_number_of_the_day() {
    RoomArea area;
    // 30 lies outside -24..24; an unchanged OK keeps it, while a typed "-5h" is refused with the
    // range.
    area.doc->area_data.timezone = 30;  // held beyond the range: kept
    TControlPanel panel(*area.doc);
    QVERIFY(panel.ok());
    QCOMPARE(area.doc->area_data.timezone, 30);
    TControlPanel again(*area.doc);
    again.timezone_field()->clear();
    QTest::keyClicks(again.timezone_field(), "x");
    QVERIFY(again.timezone_field()->text().isEmpty());
    again.timezone_field()->setText("-5h");
    QVERIFY(!again.ok());
    QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{"The timezone must be a number from -24 to 24."});
  }
};

QTEST_MAIN(NumberFieldsTest)
#include "number_fields_test.moc"
