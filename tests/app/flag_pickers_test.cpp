// The flag picker and the bit picker: which lines are offered and chosen,
// and what OK returns after clicks, definitions and purges.
#include <QListWidget>
#include <QLineEdit>
#include <QTest>

#include "app/dialogs/bit_dialog.h"
#include "app/dialogs/enchantment_tables.h"
#include "app/dialogs/flag_dialog.h"
#include "app/dialogs/flag_picker_model.h"
#include "core/flagdb/type_library.h"
#include "core/settings/ini_file.h"
#include "object_dialog_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Collects the names of the ticked lines in the model's own line order, which the first test shows
// is alphabetical, so the expected vectors below are written in that order.
std::vector<std::string> chosen(const FlagPickerModel& model) {
  std::vector<std::string> names;
  for (const auto& line : model.lines())
    if (line.selected) names.push_back(line.name);
  return names;
}

// Returns the index of the line with this name, or size_t(-1) when no line has it; the tests pass
// the result straight to set_selected and flag_text, so every name used must exist in the
// category.
size_t line_of(const FlagPickerModel& model, const std::string& name) {
  for (size_t i = 0; i < model.lines().size(); ++i)
    if (model.lines()[i].name == name) return i;
  return size_t(-1);
}

}  // namespace

class FlagPickersTest : public QObject {
  Q_OBJECT

 private slots:
  void lines_are_sorted_and_chosen_by_the_mask() {
    ObjectArea merc(AreaFormat::Merc2);
    FlagPickerModel model(merc.database(), "cont-flags", 5, AreaFormat::Merc2);
    std::vector<std::string> names;
    for (const auto& line : model.lines()) names.push_back(line.name);
    // The four container flags come back sorted by name, and mask 5 ticks only the lines whose
    // bits it holds: closeable and closed.
    QCOMPARE(names, (std::vector<std::string>{"closeable", "closed", "locked", "pickproof"}));
    QCOMPARE(chosen(model), (std::vector<std::string>{"closeable", "closed"}));
    // Merc2 shows the locked flag's bit as the number 8, so ticking it turns 5 into 5 | 8 = 13.
    QCOMPARE(model.flag_text(line_of(model, "locked")), std::string("8"));
    model.set_selected(line_of(model, "locked"), true);
    QCOMPARE(model.result(), 13u);

    ObjectArea rom(AreaFormat::ROM24);
    FlagPickerModel rom_model(rom.database(), "cont-flags", 0, AreaFormat::ROM24);
    // The same flag in the ROM 2.4 format is shown as a letter rather than a number.
    QCOMPARE(rom_model.flag_text(line_of(rom_model, "locked")), std::string("D"));
  }

  void ok_keeps_the_bits_no_listed_flag_names() {
    ObjectArea merc(AreaFormat::Merc2);
    struct Case {
      const char* category;
      uint32_t mask;
      std::vector<const char*> untick;
      uint32_t result;
    };
    // Each case starts from a mask, unticks some names and expects only the bits of listed lines
    // to change. Bit 64 has no line, so it survives both an unchanged OK and the untick of
    // closeable and closed, where 69 becomes 64.
    const Case cases[] = {
        {"cont-flags", 64, {}, 64},                            // no flag for 64
        {"cont-flags", 64 | 5, {"closeable", "closed"}, 64},   // the listed bits go, 64 stays
        {"cont-flags", 15, {}, 15},                            // unchanged OK
        {"no-such-category", 77, {}, 77},                      // nothing listed: mask as it was
    };
    for (const Case& c : cases) {
      FlagPickerModel model(merc.database(), c.category, c.mask, AreaFormat::Merc2);
      for (const char* name : c.untick) model.set_selected(line_of(model, name), false);
      QCOMPARE(model.result(), c.result);
    }
  }

  void a_flag_of_several_bits_is_chosen_only_when_all_are_set() {
    TempDir dir;
    // Builds a settings file whose "lock" category has a one-bit flag, open (1), and a flag
    // spanning two bits, both (6 = 2 | 4).
    IniFile store(dir.write("brg.ini",
                            "[Merc2]\ntype1=box:15\n[Merc2-box]\nv0=\nv1=lock:flag\nv2=\nv3=\nv4=\n"
                            "[Merc2-lock]\n1=open\n6=both\n"));
    TObjTypeLibrary database("Merc2", AreaFormat::Merc2, store);
    // Mask 2 holds only one of both's two bits and not open's bit, so nothing is ticked, yet the
    // stray bit 2 is not lost.
    FlagPickerModel partly(database, "lock", 2, AreaFormat::Merc2);
    QVERIFY(chosen(partly).empty());
    QCOMPARE(partly.result(), 2u);  // no bits added on an unchanged OK
    // Mask 7 covers 1 and 6, so both lines are ticked and OK gives 7 again.
    FlagPickerModel wholly(database, "lock", 7, AreaFormat::Merc2);
    QCOMPARE(chosen(wholly), (std::vector<std::string>{"both", "open"}));
    QCOMPARE(wholly.result(), 7u);
  }

  void define_and_purge_keep_the_ticks_made_before() {
    ObjectArea merc(AreaFormat::Merc2);
    // Starts with closeable (1) and an unlisted 64 set, then ticks locked before the list changes.
    FlagPickerModel model(merc.database(), "cont-flags", 1 | 64, AreaFormat::Merc2);
    model.set_selected(line_of(model, "locked"), true);
    // Defining trapped on bit 16 adds a fifth line and keeps the earlier ticks. Bit 24 is refused
    // because it has two bits, and 16 a second time because a flag already owns it.
    QVERIFY(model.define_flag("16", "trapped"));
    QCOMPARE(model.lines().size(), size_t(5));
    QCOMPARE(chosen(model), (std::vector<std::string>{"closeable", "locked"}));
    QVERIFY(!model.define_flag("24", "twice"));  // two bits
    QVERIFY(!model.define_flag("16", "again"));  // already there
    // Purging locked drops its line and its tick, but bit 8 was chosen and is now unlisted, so
    // result keeps it beside 1 and 64. Purging 32 fails because no flag holds it.
    QVERIFY(model.purge_flag("8"));
    QCOMPARE(chosen(model), (std::vector<std::string>{"closeable"}));
    QCOMPARE(model.result(), 1u | 8u | 64u);  // a purged chosen flag's bit is no longer listed: kept
    QVERIFY(!model.purge_flag("32"));
    // The definitions and the purge went to the shared type database, which is now marked
    // modified.
    QVERIFY(merc.database().modified);
  }

  void the_dialog_reports_refusals_and_returns_the_mask() {
    ObjectArea merc(AreaFormat::Merc2);
    uint32_t mask = 5;
    TFlagDialog dialog(merc.app(), merc.database(), "cont-flags", mask, AreaFormat::Merc2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Flags"));
    // The first line, closeable, starts current, and the two fields show its bit and its name.
    QCOMPARE(dialog.flag_list()->currentRow(), 0);
    QCOMPARE(dialog.flag_field()->text(), QStringLiteral("1"));
    QCOMPARE(dialog.meaning_field()->text(), QStringLiteral("closeable"));
    // Bits 24 and 32 are refused as in the model test, and the dialog reports each refusal as a
    // message in the program's caption.
    dialog.flag_field()->setText("24");
    dialog.meaning_field()->setText("twice");
    dialog.define_flag();
    dialog.flag_field()->setText("32");
    dialog.purge_flag();
    QCOMPARE(merc.gui.ui.messages(), (std::vector<std::string>{"Could not add flag.", "Could not remove flag."}));
    QCOMPARE(merc.gui.ui.log.front().caption, std::string("B.R.G."));
    // Row 2 in the sorted list is locked; selecting it is a tick that the define below must carry
    // over.
    dialog.flag_list()->item(2)->setSelected(true);  // locked
    // A definition refills the list with the ticks of this moment.
    dialog.flag_field()->setText("16");
    dialog.meaning_field()->setText("trapped");
    dialog.define_flag();
    QStringList ticked;
    for (QListWidgetItem* item : dialog.flag_list()->selectedItems()) ticked.append(item->text());
    ticked.sort();
    QCOMPARE(ticked, (QStringList{"closeable", "closed", "locked"}));
    QCOMPARE(dialog.flag_list()->count(), 5);
    // Accept writes the ticks back through the reference: 5 with locked added gives 13.
    dialog.accept();
    QCOMPARE(mask, 13u);
  }

  void the_bit_picker_offers_the_entries_not_yet_set() {
    // Field 6 already holds the bits of Charm and Magic, so those two entries are left out of the
    // list.
    uint32_t field = 6;
    const auto table = resistance_table();
    TBitDialog dialog(table.data(), int(table.size()), field);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enchantments"));
    QCOMPARE(dialog.entry_list()->count(), int(table.size()) - 2);
    for (int row = 0; row < dialog.entry_list()->count(); ++row) {
      QVERIFY(dialog.entry_list()->item(row)->text() != "Charm");
      QVERIFY(dialog.entry_list()->item(row)->text() != "Magic");
    }
    // The first offered entry starts selected, but the accepted choice is the current one.
    // Accepting with Fire current turns 6 into 134, so Fire's bit is 128.
    QVERIFY(dialog.entry_list()->item(0)->isSelected());
    dialog.entry_list()->setCurrentRow(dialog.entry_list()->row(dialog.entry_list()->findItems("Fire", Qt::MatchExactly).front()));
    dialog.accept();
    QCOMPARE(field, 134u);
  }
};

QTEST_MAIN(FlagPickersTest)
#include "flag_pickers_test.moc"
