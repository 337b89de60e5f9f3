// The mobile dialog and the ROM mobile dialogs: races, dice, nouns, lists
// without a selection, special functions, pictures and the sub-dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/app/editor_registry.h"
#include "app/app/help_window.h"
#include "app/app/pictures.h"
#include "app/app/system_beep.h"
#include "app/dialogs/mob_bits_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_parts_dialog.h"
#include "app/dialogs/mob_prog_dialog.h"
#include "app/dialogs/rom_mob_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/shop_dialog.h"
#include "core/docops/record_ops.h"
#include "core/docops/rom_mobile_levels.h"
#include "core/docops/vnum_index.h"
#include "core/model/mobile_tables.h"
#include "mob_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Appends a plain mobile named guard with short description the guard; the vnum is narrowed to 16
// bits and the reference returned is the stored mobile.
TMobile& add_mobile(TAreaDocument& doc, int vnum) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->vnum = int16_t(vnum);
  mobile->name = "guard";
  mobile->short_descr = "the guard";
  return doc.mobiles.append(std::move(mobile));
}

// A ROM mobile of a race, its flag sets holding the race's bits as the
// ROM readers leave them.
TMobile& add_rom_mobile(TAreaDocument& doc, int vnum, const char* race_name) {
  TMobile& m = add_mobile(doc, vnum);
  m.race_name = race_name;
  // The number comes from looking the name up, so the dialog starts with a matching name and
  // number.
  m.race = int16_t(rom_race_lookup(race_name));
  const RomRace& r = rom_race(m.race);
  // Race bits are ORed into the flag sets, while form and parts are replaced by the race's.
  m.act_flags |= r.act, m.affect_flags |= r.affect, m.off_flags |= r.off, m.imm_flags |= r.imm;
  m.res_flags |= r.res, m.vuln_flags |= r.vuln, m.form = r.form, m.parts = r.parts;
  return m;
}

}  // namespace

// Each slot makes its own area and fake UI, whose questions, messages and queued answers the
// checks read; tests set run_dialog to act on a sub-dialog and answer it.
class MobDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Changing the level of a new ROM 2.4 mobile offers the values typical of
  // the new level; a mobile already stored is never offered them.
  void a_new_rom_mobile_offers_the_values_of_its_new_level() {
    MobArea area(AreaFormat::ROM24);
    std::unique_ptr<TMobile> fresh = new_mobile(*area.doc);
    TMobDialog dialog(*area.gui.app, *area.doc, *fresh, -1);
    auto hit_bonus_of = [](int level) { return rom_level_values(level).hit.bonus; };
    // Queued answers: the first level question is declined, the second accepted.
    area.gui.ui.answers = {Answer::No, Answer::Yes};
    const struct {
      const char* level;
      size_t questions;
      int32_t hit_bonus;
    } steps[] = {{"10", 1, hit_bonus_of(1)}, {"20", 2, hit_bonus_of(20)}, {"20", 2, hit_bonus_of(20)},
                 {"abc", 2, hit_bonus_of(20)}};
    for (const auto& step : steps) {
      dialog.level()->setText(QString::fromLatin1(step.level));
      emit dialog.level()->editingFinished();
      QCOMPARE(area.gui.ui.questions().size(), step.questions);
      QCOMPARE(dialog.working_copy().hit_bonus, step.hit_bonus);
    }
    QCOMPARE(area.gui.ui.questions()[0],
             std::string("Give this new mobile the hit, mana and damage dice, armor and hitroll typical of level 10?"));
    dialog.level()->setText("20");
    // Accepting the new mobile at position -1 stores it with the level-20 dice and material
    // unknown.
    dialog.accept();
    const TMobile& stored = area.doc->mobiles[0];
    QCOMPARE(stored.level, int16_t(20));
    QCOMPARE(stored.dam_size, rom_level_values(20).damage.size);
    QCOMPARE(stored.material, std::string("unknown"));

    // A mobile already stored, at position 0, is never asked: the count stays 2 and the hit bonus
    // stays at its level-20 value.
    TMobDialog existing(*area.gui.app, *area.doc, stored, 0);
    existing.level()->setText("40");
    emit existing.level()->editingFinished();
    existing.accept();
    QCOMPARE(area.gui.ui.questions().size(), size_t(2));
    QCOMPARE(area.doc->mobiles[0].hit_bonus, hit_bonus_of(20));
  }

  void race_change_follows_the_dialect() {
    struct Case {
      AreaFormat format;
      const char* race_before;
      const char* typed;
      const char* race_after;
      int race_number;
      uint32_t affect_added, res_added, vuln_added;
    };
    // Flags are expected as the values before the change ORed with the new race's bits; act flags
    // never change, and form takes the race's only in the dwarf case.
    const Case cases[] = {
        // ROM: the old race's bits go, the new race's come.
        {AreaFormat::ROM24, "human", "elf", "elf", 2, 0x200, 0x2, 0x2000000},
        {AreaFormat::ROM23, "human", "dwarf", "dwarf", 3, 0x200, 0x10800, 0x20000},
        // Envy 2.0: name and number only; the flags never held the race.
        {AreaFormat::Envy2, "Human", "Elf", "Elf", 2, 0, 0, 0},
        // No race list: the race stays whatever is in the field.
        {AreaFormat::Merc2, "troll", "elf", "troll", 0, 0, 0, 0},
        {AreaFormat::Envy1, "troll", "elf", "troll", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
      MobArea area(c.format);
      // ROM mobiles start with their race's bits; the others get only a race name.
      TMobile& m = mobile_rules_is_rom(c.format) ? add_rom_mobile(*area.doc, 3000, c.race_before)
                                                  : add_mobile(*area.doc, 3000);
      if (!mobile_rules_is_rom(c.format)) m.race_name = c.race_before;
      const TMobile before = m;
      TMobDialog dialog(*area.gui.app, *area.doc, m, 0);
      // The race box can be edited only in ROM 2.3, ROM 2.4 and Envy 2.0.
      QCOMPARE(dialog.race()->isEnabled(), c.format == AreaFormat::ROM24 || c.format == AreaFormat::ROM23 ||
                                               c.format == AreaFormat::Envy2);
      dialog.race()->setEditText(QString::fromLatin1(c.typed));
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      const TMobile& stored = area.doc->mobiles[0];
      QCOMPARE(stored.race_name, std::string(c.race_after));
      // Dialects without a race list leave the race number unchecked.
      if (c.format != AreaFormat::Merc2 && c.format != AreaFormat::Envy1) QCOMPARE(int(stored.race), c.race_number);
      QCOMPARE(stored.affect_flags, before.affect_flags | c.affect_added);
      QCOMPARE(stored.res_flags, before.res_flags | c.res_added);
      QCOMPARE(stored.vuln_flags, before.vuln_flags | c.vuln_added);
      QCOMPARE(stored.act_flags, before.act_flags);
      QCOMPARE(stored.form, c.race_after == std::string("dwarf") ? rom_race(3).form : before.form);
    }
  }

  void race_list_matches_without_regard_to_case_and_keeps_other_names() {
    // Human is in the list under another case; martian is not in it at all.
    for (const char* race : {"Human", "martian"}) {
      MobArea area(AreaFormat::ROM24);
      add_rom_mobile(*area.doc, 3000, race);
      // Clearing the dirty mark shows that accepting an unchanged race writes nothing: the name is
      // kept exactly as stored, not respelled as the list has it.
      area.doc->set_dirty(false);
      TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
      QCOMPARE(dialog.race()->currentText().toLower(), QString::fromLatin1(race).toLower());
      dialog.accept();
      QCOMPARE(area.doc->mobiles[0].race_name, std::string(race));
      QVERIFY(!area.doc->is_dirty());
    }
  }

  // Qt mnemonics press a button without moving the focus: the race typed
  // is taken over before the ROM dialogs see the mobile.
  void race_typed_before_a_rom_button_is_taken_over() {
    MobArea area(AreaFormat::ROM24);
    add_rom_mobile(*area.doc, 3000, "human");
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    TMobile seen;
    // Rejects the sub-dialog and takes the working copy as it stands while that sub-dialog runs.
    dialog.run_dialog = [&](QDialog& sub) {
      sub.reject();
      seen = dialog.working_copy();
      return sub.result();
    };
    dialog.race()->setEditText(QStringLiteral("elf"));
    dialog.open_bits();
    QCOMPARE(seen.race_name, std::string("elf"));
    // Bit 0x2 of the resistances is one elf adds in the race cases, so the typed race was applied,
    // bits and all.
    QCOMPARE(seen.res_flags & 0x2u, 0x2u);
  }

  void level_display_outside_rom() {
    struct Case {
      int level;
      const char *hp, *ac, *thac0;
    };
    // Outside ROM the dialog shows hit points as a range, armor class and thac0 derived from the
    // level; levels 0 and 32 give the ends.
    const Case cases[] = {{10, "92 - 209", "38", "14"}, {0, "8 - 9", "100", "20"}, {32, "488 - 1353", "-100", "0"}};
    MobArea area(AreaFormat::Merc2);
    for (const Case& c : cases) {
      TMobile& m = add_mobile(*area.doc, 3000 + c.level);
      m.level = int16_t(c.level);
      TMobDialog dialog(*area.gui.app, *area.doc, m, -1);
      QCOMPARE(dialog.hp()->text(), QString::fromLatin1(c.hp));
      QCOMPARE(dialog.ac()->text(), QString::fromLatin1(c.ac));
      QCOMPARE(dialog.thac0()->text(), QString::fromLatin1(c.thac0));
    }
    MobArea rom(AreaFormat::ROM24);
    TMobDialog dialog(*rom.gui.app, *rom.doc, add_mobile(*rom.doc, 3000), 0);
    // ROM 2.4 hides the hit point display and shows a Bits button.
    QVERIFY(dialog.hp()->isHidden());
    QVERIFY(!dialog.button(QStringLiteral("&Bits"))->isHidden());
  }

  void special_functions_and_their_pictures() {
    struct Case {
      const char* spec_fun;
      const char* shown;
      const char* picture;
    };
    // The spec_ prefix is dropped for display; an unknown name is shown whole, empty shows [none],
    // and each picture is a named group, none or other.
    const Case cases[] = {
        {"spec_cast_mage", "cast_mage", "specfun/cast_mage"}, {"", "[none]", "specfun/none"},
        {"spec_breath_fire", "breath_fire", "specfun/breath"}, {"spec_xyz", "spec_xyz", "specfun/other"},
        {"spec_my_own", "my_own", "specfun/other"},           {"spec_patrolman", "patrolman", "specfun/guard"},
    };
    for (const Case& c : cases) {
      // The profile line adds my_own to the list, so spec_my_own is shown short but still gets the
      // other picture.
      MobArea area(AreaFormat::ROM24, "specfun5=my_own\n");
      TMobile& m = add_mobile(*area.doc, 3000);
      m.spec_fun = c.spec_fun;
      // Accepting unchanged must store the same name and leave the document clean.
      area.doc->set_dirty(false);
      TMobDialog dialog(*area.gui.app, *area.doc, m, 0);
      QCOMPARE(dialog.spec_fun()->currentText(), QString::fromLatin1(c.shown));
      QCOMPARE(dialog.spec_picture_name(), QString::fromLatin1(c.picture));
      QVERIFY(!picture(dialog.spec_picture_name(), 32).isNull());
      dialog.accept();
      QCOMPARE(area.doc->mobiles[0].spec_fun, std::string(c.spec_fun));
      QVERIFY(!area.doc->is_dirty());
    }
    MobArea area(AreaFormat::Merc2);
    TMobile& m = add_mobile(*area.doc, 3000);
    m.spec_fun = "spec_fido";
    TMobDialog dialog(*area.gui.app, *area.doc, m, 0);
    // Merc 2 has no patrolman entry; choosing [none] stores an empty name.
    QCOMPARE(dialog.spec_fun()->findText(QStringLiteral("patrolman")), -1);
    dialog.spec_fun()->setCurrentIndex(dialog.spec_fun()->findText(QStringLiteral("[none]")));
    dialog.accept();
    QCOMPARE(area.doc->mobiles[0].spec_fun, std::string());
  }

  void sex_buttons_and_pictures() {
    MobArea area(AreaFormat::Merc2);
    TMobile& m = add_mobile(*area.doc, 3000);
    m.sex = 7;  // no button stands for it
    TMobDialog dialog(*area.gui.app, *area.doc, m, 0);
    // A sex no button stands for shows the none picture and survives accepting.
    QCOMPARE(dialog.sex_picture_name(), QStringLiteral("sex/none"));
    QVERIFY(!dialog.sex_button(3)->isEnabled());
    dialog.accept();
    QCOMPARE(area.doc->mobiles[0].sex, int16_t(7));
    // Each sex picture loads at 32 pixels.
    for (const char* name : {"sex/none", "sex/male", "sex/female", "sex/either"})
      QVERIFY2(!picture(QString::fromLatin1(name), 32).isNull(), name);
  }

  void affect_boxes_follow_the_dialect() {
    struct Case {
      AreaFormat format;
      const char* label;  // the box of bit 8388608
      bool enabled;
    };
    // The label of bit 8388608 and whether its box can be ticked depend on the dialect.
    const Case cases[] = {{AreaFormat::Envy1, "Mute", true},
                          {AreaFormat::Merc2, "No SUMMON", false},
                          {AreaFormat::ROM24, "Plague", true},
                          {AreaFormat::TFC1, "No SUMMON", true}};
    for (const Case& c : cases) {
      MobArea area(c.format);
      TMobDialog dialog(*area.gui.app, *area.doc, add_mobile(*area.doc, 3000), 0);
      QCheckBox* box = dialog.flag_box(QString::fromLatin1(c.label));
      QVERIFY2(box, c.label);
      QCOMPARE(box->isEnabled(), c.enabled);
    }
  }

  // The two boxes of act bit 2048 write it only where the dialect has one.
  void act_bit_2048_only_where_a_box_stands_for_it() {
    struct Case {
      AreaFormat format;
      const char* box;
      uint32_t act_after;
    };
    // Unticking clears bit 2048 in Envy 1 and TFC 1; in Merc 2 the Gamble box leaves it set.
    const Case cases[] = {{AreaFormat::Envy1, "&Gamble", 0}, {AreaFormat::TFC1, "S&uper-Wimpy", 0},
                          {AreaFormat::Merc2, "&Gamble", 2048}};
    for (const Case& c : cases) {
      MobArea area(c.format);
      TMobile& m = add_mobile(*area.doc, 3000);
      m.act_flags = 2048;
      TMobDialog dialog(*area.gui.app, *area.doc, m, 0);
      dialog.flag_box(QString::fromLatin1(c.box))->setChecked(false);
      dialog.accept();
      QCOMPARE(area.doc->mobiles[0].act_flags, c.act_after);
    }
  }

  void refusals_keep_the_dialog_open() {
    struct Case {
      const char* level;
      const char* name;
    };
    // A level too large for the 16-bit field and a name with a character outside Latin-1 are each
    // refused.
    const Case cases[] = {{"40000", "guard"}, {"5", "gu\u0100rd"}};
    for (const Case& c : cases) {
      MobArea area(AreaFormat::Merc2);
      TMobDialog dialog(*area.gui.app, *area.doc, add_mobile(*area.doc, 3000), 0);
      dialog.level()->setText(QString::fromLatin1(c.level));
      dialog.name()->setText(QString::fromUtf8(c.name));
      dialog.accept();
      // A refusal leaves the dialog rejected, shows one message under the program's caption and
      // stores nothing.
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(area.gui.ui.messages().size(), size_t(1));
      QCOMPARE(area.gui.ui.log[0].caption, std::string(kCaptionApp));
      QCOMPARE(area.doc->mobiles[0].level, int16_t(0));
    }
    // '~' ends a string in a file; control bytes would start a new line.
    MobArea area(AreaFormat::Merc2);
    TMobDialog dialog(*area.gui.app, *area.doc, add_mobile(*area.doc, 3000), 0);
    dialog.short_description()->setText(QStringLiteral("the ~big\tguard"));
    dialog.accept();
    // The tilde becomes a dash and the tab a space.
    QCOMPARE(area.doc->mobiles[0].short_descr, std::string("the -big guard"));
  }

  void browsing_stores_and_beeps_at_the_ends() {
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000);
    add_mobile(*area.doc, 3001);
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    const int beeps = beeps_sounded();
    // At the first mobile, stepping back only beeps.
    dialog.browse(-1);
    QCOMPARE(beeps_sounded(), beeps + 1);
    dialog.short_description()->setText(QStringLiteral("the first"));
    // Stepping on stores the edit first, then shows the next mobile's own text.
    dialog.browse(+1);
    QCOMPARE(area.doc->mobiles[0].short_descr, std::string("the first"));
    QCOMPARE(dialog.position(), 1L);
    QCOMPARE(dialog.short_description()->text(), QStringLiteral("the guard"));
    // Past the last mobile it beeps again.
    dialog.browse(+1);
    QCOMPARE(beeps_sounded(), beeps + 2);
  }

  void resets_need_a_stored_mobile() {
    MobArea area(AreaFormat::Merc2);
    TMobile fresh(area.doc.get());
    fresh.vnum = 3005;
    // Position -1: a new mobile, not yet stored.
    TMobDialog dialog(*area.gui.app, *area.doc, fresh, -1);
    int opened = 0;
    dialog.run_dialog = [&](QDialog&) { return ++opened, int(QDialog::Rejected); };
    dialog.open_shop();  // answered No
    dialog.open_resets();
    // No sub-dialog ran: the shop question was declined and resets were refused with a stop
    // message, log[1] because log[0] is the question.
    QCOMPARE(opened, 0);
    QCOMPARE(area.gui.ui.questions(), std::vector<std::string>{"Make this mobile a shopkeeper?"});
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
    QVERIFY(area.gui.ui.log[1].text.find("place a mobile") != std::string::npos);
    QCOMPARE(int(area.gui.ui.log[1].icon), int(MessageIcon::Stop));
    QVERIFY(area.doc->mobiles.empty());
  }

  // The Shop button of a new mobile stores it first; the mobile and its
  // shop are one step to undo, and the dialog goes on with the mobile.
  void a_new_mobile_becomes_a_shopkeeper_in_one_step() {
    struct Case {
      const char* what;
      bool shop_ok;
      size_t shops;
    };
    // Whether the shop dialog is confirmed or cancelled, the mobile itself is stored.
    const Case cases[] = {{"shop OK", true, 1}, {"shop Cancel", false, 0}};
    for (const Case& c : cases) {
      MobArea area(AreaFormat::Merc2);
      add_mobile(*area.doc, 3000);
      // Clearing history leaves adding the new mobile as the only step to undo.
      area.doc->history().forget();
      std::unique_ptr<TMobile> fresh = new_mobile(*area.doc);
      fresh->vnum = 3001;
      TMobDialog dialog(*area.gui.app, *area.doc, *fresh, -1);
      dialog.short_description()->setText("the merchant");
      int keeper = -1;
      dialog.run_dialog = [&](QDialog& sub) {
        // The keeper box already names the vnum of the mobile just stored.
        keeper = chosen_vnum(static_cast<TShopDialog&>(sub).keeper()).value_or(-1);
        return c.shop_ok ? press_ok(sub) : press_cancel(sub);
      };
      // Answers the shopkeeper question.
      area.gui.ui.answers.push_back(Answer::Yes);
      dialog.open_shop();
      QVERIFY2(area.doc->mobiles.size() == 2, c.what);
      const TMobile& stored = area.doc->mobiles[1];
      QVERIFY2(stored.short_descr == "the merchant", c.what);
      QVERIFY2(keeper == stored.vnum, c.what);
      QVERIFY2(area.doc->shops.size() == c.shops, c.what);
      QVERIFY2(dialog.position() == 1L, c.what);
      // The step is named after the mobile; one undo removes the mobile and any shop, leaving
      // nothing more to undo.
      QVERIFY2(area.doc->history().undo_name() == "Add Mobile #" + std::to_string(stored.vnum), c.what);
      QVERIFY2(area.doc->history().undo(), c.what);
      QVERIFY2(area.doc->mobiles.size() == 1 && area.doc->shops.empty(), c.what);
      QVERIFY2(!area.doc->history().can_undo(), c.what);
    }
  }

  void a_new_mobile_is_added_and_its_buttons_open_their_dialogs() {
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000);
    std::unique_ptr<TMobile> fresh = new_mobile(*area.doc);
    TMobDialog dialog(*area.gui.app, *area.doc, *fresh, -1);
    dialog.accept();
    QCOMPARE(area.doc->mobiles.size(), size_t(2));
    // Accepting an unchanged new mobile stores it with its default short description.
    QCOMPARE(area.doc->mobiles[1].short_descr, std::string("the mob"));

    TMobDialog stored(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    QStringList opened;
    // Records each sub-dialog's title and cancels it.
    stored.run_dialog = [&](QDialog& sub) {
      opened << sub.windowTitle();
      return press_cancel(sub);
    };
    stored.open_resets();
    stored.open_mobprogs();
    // Merc 2.2 runs programs: they open in the program editor.
    QCOMPARE(opened, (QStringList{"Reset Rooms", "MOBprograms"}));
    QVERIFY(area.gui.ui.log.empty());
  }

  void shop_button_makes_a_shop_with_the_keeper_fixed() {
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000);
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    bool keeper_enabled = true;
    dialog.run_dialog = [&](QDialog& sub) {
      keeper_enabled = static_cast<TShopDialog&>(sub).keeper()->isEnabled();
      return press_ok(sub);
    };
    // A declined question makes no shop.
    area.gui.ui.answers.push_back(Answer::No);
    dialog.open_shop();
    QVERIFY(area.doc->shops.empty());
    area.gui.ui.answers.push_back(Answer::Yes);
    dialog.open_shop();
    QCOMPARE(area.gui.ui.questions().back(), std::string("Make this mobile a shopkeeper?"));
    // In the shop dialog the keeper is fixed, not choosable.
    QVERIFY(!keeper_enabled);
    QCOMPARE(area.doc->shops.size(), size_t(1));
    QCOMPARE(area.doc->shops[0].keeper, int16_t(3000));
    // The mobile's shop pointer refers to the shop just made, whose keeper is vnum 3000.
    QCOMPARE(area.doc->mobiles[0].shop, &area.doc->shops[0]);
    // The second press of Shop opens the existing shop, so no third question is asked and no
    // second shop is made.
    dialog.open_shop();  // the existing shop, no question
    QCOMPARE(area.gui.ui.questions().size(), size_t(2));
    QCOMPARE(area.doc->shops.size(), size_t(1));
  }

  void rom_dialogs_write_back_on_ok_only() {
    MobArea area(AreaFormat::ROM24);
    add_rom_mobile(*area.doc, 3000, "human");
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    dialog.run_dialog = [](QDialog& sub) {
      static_cast<TMobPartsDialog&>(sub).box(QStringLiteral("Fish"), false)->setChecked(true);
      return press_cancel(sub);
    };
    // Cancelled: the Fish tick does not reach form bit 27 of the working copy.
    dialog.open_parts();
    QCOMPARE(dialog.working_copy().form & (1u << 27), 0u);
    dialog.run_dialog = [](QDialog& sub) {
      auto& parts = static_cast<TMobPartsDialog&>(sub);
      parts.box(QStringLiteral("Fish"), false)->setChecked(true);
      parts.box(QStringLiteral("Crustacean"), false)->setChecked(true);
      return press_ok(sub);
    };
    dialog.open_parts();
    // Confirmed: Fish and Crustacean set bits 27 and 16 of form.
    QCOMPARE(dialog.working_copy().form & ((1u << 27) | (1u << 16)), (1u << 27) | (1u << 16));
    bool summon_has_res_or_vuln = true;
    dialog.run_dialog = [&](QDialog& sub) {
      auto& bits = static_cast<TMobBitsDialog&>(sub);
      summon_has_res_or_vuln = bits.box(QStringLiteral("Summon:"), TMobBitsDialog::kRes) ||
                               bits.box(QStringLiteral("Summon:"), TMobBitsDialog::kVuln);
      bits.box(QStringLiteral("Iron:"), TMobBitsDialog::kVuln)->setChecked(true);
      return press_ok(sub);
    };
    dialog.open_bits();
    // Summon has neither a resistance nor a vulnerability box.
    QVERIFY(!summon_has_res_or_vuln);
    QCOMPARE(dialog.working_copy().vuln_flags & (1u << 25), 1u << 25);
    dialog.accept();
    // Iron's vulnerability, bit 25, reaches the working copy on OK and the document only when the
    // mobile is accepted.
    QCOMPARE(area.doc->mobiles[0].vuln_flags & (1u << 25), 1u << 25);
  }

  void dice_are_stored_or_refused() {
    struct Case {
      const char* typed;
      bool stored;
      int32_t number, size, bonus;
    };
    // Dice are number d size with an optional signed bonus: a missing number counts as 0, "+-2"
    // gives -2, and any other text, or none, is refused.
    const Case cases[] = {
        {"2d6+3", true, 2, 6, 3}, {"2d6-1", true, 2, 6, -1}, {"2d6", true, 2, 6, 0},
        {"3d8+-2", true, 3, 8, -2}, {"d6+3", true, 0, 6, 3},   {"2x6+3", false, 0, 0, 0},
        {"2d6+3x", false, 0, 0, 0}, {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
      for (int field = 0; field < 3; ++field) {
        // A fresh UI per field so the message count starts at zero.
        GuiApp gui;
        TMobile m;
        m.hit_number = m.dam_number = m.mana_number = 1;
        m.hit_size = m.dam_size = m.mana_size = 4;
        // Known values in all three dice so a refusal can be shown to leave the whole mobile
        // unchanged.
        m.hit_bonus = m.dam_bonus = m.mana_bonus = 7;
        const TMobile before = m;
        TNewRomMobDialog dialog(*gui.app, m);
        QLineEdit* edit = field == 0 ? dialog.hit_dice() : field == 1 ? dialog.damage_dice() : dialog.mana_dice();
        edit->setText(QString::fromLatin1(c.typed));
        dialog.accept();
        QCOMPARE(dialog.result(), int(c.stored ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(gui.ui.messages().size(), size_t(c.stored ? 0 : 1));
        if (!c.stored) {
          QVERIFY(m == before);
          continue;
        }
        // Only the field typed into is compared.
        const int32_t got[3][3] = {{m.hit_number, m.hit_size, m.hit_bonus},
                                   {m.dam_number, m.dam_size, m.dam_bonus},
                                   {m.mana_number, m.mana_size, m.mana_bonus}};
        QCOMPARE(got[field][0], c.number);
        QCOMPARE(got[field][1], c.size);
        QCOMPARE(got[field][2], c.bonus);
      }
    }
  }

  // A noun, a position, a size or a material the lists lack stays as it is.
  void rom_values_the_lists_lack_are_kept() {
    GuiApp gui;
    TMobile m;
    m.dam_type_name = "hit";
    m.start_pos = 8;
    m.default_pos = 2;
    m.size = 'S';
    m.material = "quicksilver";
    const TMobile before = m;
    TNewRomMobDialog dialog(*gui.app, m);
    // A noun or material the list lacks shows as typed text, while a start position or size with
    // no entry shows no selection; default position 2 is in the list as rest.
    QCOMPARE(dialog.noun()->currentText(), QStringLiteral("hit"));
    QCOMPARE(dialog.start_position()->currentIndex(), -1);
    QCOMPARE(dialog.default_position()->currentText(), QStringLiteral("rest"));
    QCOMPARE(dialog.size()->currentIndex(), -1);
    QCOMPARE(dialog.material()->currentText(), QStringLiteral("quicksilver"));
    dialog.accept();
    // Accepting without changes leaves every value, unlisted ones too, as before.
    QVERIFY(m == before);

    TNewRomMobDialog again(*gui.app, m);
    again.noun()->setCurrentIndex(again.noun()->findText(QStringLiteral("pound")));
    again.size()->setCurrentIndex(4);
    again.box(QStringLiteral("Kick"))->setChecked(true);
    again.accept();
    QCOMPARE(m.dam_type_name, std::string("pound"));
    // Size index 4 is stored as 4, the untouched start position keeps 8, and Kick makes the
    // offense flags 256.
    QCOMPARE(m.size, int16_t(4));
    QCOMPARE(m.start_pos, int16_t(8));
    QCOMPARE(m.off_flags, 256u);
  }

  void mobprogs_are_shown_read_only() {
    GuiApp gui;
    TMobile m;
    m.vnum = 3000;
    m.short_descr = "the guard";
    TMobProgData inline_prog, file_prog;
    inline_prog.trigger = "greet_prog";
    inline_prog.argument = "100";
    // Stored with CR LF line ends; the program pane shows plain newlines.
    inline_prog.commands = "say Hello!\r\nsmile\r\n";
    file_prog.trigger = "in_file_prog";
    file_prog.argument = "guard.prg";
    file_prog.commands = "say From a file.\r\n";
    file_prog.file_name = "guard.prg";
    m.mobprogs = {inline_prog, file_prog};
    TMobProgDia dialog(*gui.app, m, m.mobprogs);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("MOBprogs"));
    QCOMPARE(dialog.title_line()->text(), QStringLiteral("#3000: the guard"));
    QCOMPARE(dialog.triggers()->count(), 2);
    QCOMPARE(dialog.triggers()->item(0)->text(), QStringLiteral("greet_prog 100"));
    QCOMPARE(dialog.program()->toPlainText(), QStringLiteral("say Hello!\nsmile\n"));
    // An inline program has no file name; the program read from a file shows its name once chosen.
    QVERIFY(dialog.file_name()->text().isEmpty());
    QVERIFY(dialog.program()->isReadOnly());
    // Read-only, but the text can still be selected from the keyboard.
    QVERIFY(dialog.program()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    dialog.triggers()->setCurrentRow(1);
    QCOMPARE(dialog.file_name()->text(), QStringLiteral("guard.prg"));
    dialog.accept();
    // Accepting leaves both programs in place.
    QCOMPARE(m.mobprogs.size(), size_t(2));

    // OLC trigger lines follow, each with the code of its program.
    auto area = std::make_unique<TAreaDocument>(gui.app->settings());
    // OLC triggers are listed as trigger, vnum and argument; program 9801 is in the area and its
    // code shows, while 9899 is not and shows an empty pane.
    area->programs = {{9801, "say Indeed it is, $n.\nsmile $n\n"}};
    TMobile baker(area.get());
    baker.vnum = 9800;
    baker.triggers = {{"SPEECH", 9801, "fine day"}, {"GRALL", 9899, "100"}};
    TMobProgDia olc(*gui.app, baker, baker.mobprogs);
    QCOMPARE(olc.triggers()->count(), 2);
    QCOMPARE(olc.triggers()->item(0)->text(), QStringLiteral("SPEECH 9801 fine day"));
    QCOMPARE(olc.file_name()->text(), QStringLiteral("Program #9801"));
    QCOMPARE(olc.program()->toPlainText(), QStringLiteral("say Indeed it is, $n.\nsmile $n\n"));
    olc.triggers()->setCurrentRow(1);
    QCOMPARE(olc.file_name()->text(), QStringLiteral("Program #9899 is not in this area"));
    QVERIFY(olc.program()->toPlainText().isEmpty());

    TMobile none;
    TMobProgDia empty(*gui.app, none, none.mobprogs);
    // A mobile with no programs lists no triggers and shows no code.
    QCOMPARE(empty.triggers()->count(), 0);
    QVERIFY(empty.program()->toPlainText().isEmpty());
    // The first dialog's Help button opens help topic 1.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    QCOMPARE(gui.app->help_window()->current_page(), THelpWindow::topic_url(1));
    QVERIFY(THelpWindow::has_topic(23020));
  }

  void list_views_offer_edit_for_mobiles_shops_and_helps() {
    GuiApp gui;
    // Each of the three collections has an editor registered.
    for (int collection : {kMobiles, kShops, kHelps}) QVERIFY(gui.app->editors().has_editor(collection));
  }

 private:
  // ROM 2.3 and ROM 2.4 follow ROM mobile rules; every other dialect does not.
  static bool mobile_rules_is_rom(AreaFormat f) { return f == AreaFormat::ROM23 || f == AreaFormat::ROM24; }
};

QTEST_MAIN(MobDialogTest)
#include "mob_dialog_test.moc"
