// The object dialog: its rules as tables, the dialog on single objects, its
// sub-dialogs, and one edit from the list view to the saved file and back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/app/editor_registry.h"
#include "app/app/system_beep.h"
#include "app/dialogs/apply_dialog.h"
#include "app/dialogs/cust_object_dialog.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/flag_dialog.h"
#include "app/dialogs/latin1_fields.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/object_dialog_model.h"
#include "app/dialogs/rom_object_dialog.h"
#include "core/docops/record_ops.h"
#include "core/flagdb/type_library.h"
#include "core/io/read/text_reader.h"
#include "core/model/object.h"
#include "core/settings/app_settings.h"
#include "object_dialog_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// An object stored in the area, for the dialog to open on.
TObject& add_object(TAreaDocument& doc, int vnum, int item_type, const std::string& type_name,
                    std::array<std::string, 5> values = {}) {
  // Fills in the fields the dialog shows and the value texts for the type layout. Only the first
  // five values are copied, and wear flag 1 is set so the object starts with the take box ticked.
  TObject object(&doc);
  object.vnum = int16_t(vnum);
  object.name = "thing";
  object.short_descr = "a thing";
  object.long_descr = "A thing lies here.";
  object.item_type = int16_t(item_type);
  object.type_name = type_name;
  for (size_t i = 0; i < values.size(); ++i) object.values[i] = values[i];
  object.wear_flags = 1;
  // The index -1 is passed to store_object, and the object is then read back from the last slot of
  // the list. The returned reference is therefore the document's own record, which the dialog
  // edits in place, and not the local copy.
  store_object(doc, object, -1);
  // Storing marks the document changed, so the flag is cleared here. Tests can then check is_dirty
  // to see whether the dialog itself stored anything.
  doc.set_dirty(false);
  return *doc.objects.at(long(doc.objects.size()) - 1);
}

// Collects the row texts of a list widget in order, so a whole list can be compared against one
// QStringList.
QStringList list_texts(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts.append(list->item(row)->text());
  return texts;
}

// Collects every item text of a combo box, including items beyond the current one, so a test can
// check that a word is offered.
QStringList combo_texts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  return texts;
}

}  // namespace

// Each private slot runs as its own test case. Most cases build a fresh ObjectArea, so the
// settings, the database and the answer queues of one case never carry into the next.
class ObjectDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // --- Rules ---------------------------------------------------------------

  void type_buttons_and_the_type_without_a_button() {
    // Each pair is an item type and the button it expects. Types 1 and 26 have buttons carrying
    // their own number. Types 0, 27 and 40 fall to the Other button. Types 6, 24 and 11 get
    // kNoTypeButton.
    const std::pair<int, int> buttons[] = {{1, 1}, {26, 26}, {0, kOtherTypeCode}, {27, kOtherTypeCode},
                                           {40, kOtherTypeCode}, {6, kNoTypeButton}, {24, kNoTypeButton},
                                           {11, kNoTypeButton}};
    for (auto [item_type, button] : buttons) QCOMPARE(type_button_for(item_type), button);

    // Only the database is used here, so a Merc 2 area is enough to supply the type names such as
    // "wand" and their numbers.
    ObjectArea merc(AreaFormat::Merc2);
    struct Case {
      const char* type_name;
      const char* loaded_name;
      int loaded_type;
      int stored;
    };
    const Case cases[] = {
        {"wand", "wand", 3, 3},          // the database's number
        {"28 map", "", 0, 28},           // the name's leading number
        {"", "", 24, 24},                // a Merc corpse: unchanged, kept
        {"sword", "", 24, 0},            // renamed to an unknown type
        {"", "wand", 3, 0},              // emptied
        {"5", "5", 0, 0},                // a ROM 2.4 type word the reader did not know: unchanged
        {"5", "", 0, 5},                 // typed: its leading number
    };
    // item_type_without_button picks the code to store from the typed name, the name read at load
    // and the loaded type. For example, "28 map" with nothing loaded stores 28, taken from the
    // name's leading digits.
    for (const Case& c : cases)
      QCOMPARE(int(item_type_without_button(merc.database(), c.type_name, c.loaded_name, int16_t(c.loaded_type))),
               c.stored);
  }

  void list_values_that_must_be_asked_about() {
    ObjectArea merc(AreaFormat::Merc2);
    struct Case {
      const char* type_name;
      int row;
      const char* text;
      bool ask;
    };
    // Row 3 of a wand holds a spell word. An unknown word such as "glitter", or "12x", which is
    // not a plain number, must be asked about. A known word, a signed number or an empty text is
    // not asked about, and row 0 is never a list row.
    const Case cases[] = {
        {"wand", 3, "glitter", true}, {"wand", 3, "armor", false}, {"wand", 3, "-1", false},
        {"wand", 3, "+5", false},     {"wand", 3, "", false},      {"wand", 0, "glitter", false},
        {"wand", 3, "12x", true},
    };
    for (const Case& c : cases) QCOMPARE(value_needs_adding(merc.database(), c.type_name, c.row, c.text), c.ask);
    // Only some dialects keep a word that is not in the list: Envy 1 and ROM 2.4 do, while Merc 2
    // and TFC 1 must ask about it.
    QVERIFY(keeps_unlisted_word(AreaFormat::Envy1));
    QVERIFY(keeps_unlisted_word(AreaFormat::ROM24));
    QVERIFY(!keeps_unlisted_word(AreaFormat::Merc2));
    QVERIFY(!keeps_unlisted_word(AreaFormat::TFC1));
  }

  void wear_boxes_and_pictures() {
    struct Enabling {
      uint32_t bit;
      bool take;
      AreaFormat format;
      bool enabled;
    };
    // The take box is enabled even with take unticked. Other wear bits are enabled only once take
    // is ticked. kWearPride is enabled only in TFC 1 with take ticked, and stays off in Merc 2 and
    // ROM 2.4.
    const Enabling enabling[] = {
        {kWearTake, false, AreaFormat::Merc2, true}, {2, false, AreaFormat::Merc2, false},
        {2, true, AreaFormat::Merc2, true},          {kWearPride, true, AreaFormat::Merc2, false},
        {kWearPride, true, AreaFormat::ROM24, false}, {kWearPride, true, AreaFormat::TFC1, true},
        {kWearPride, false, AreaFormat::TFC1, false},
    };
    for (const Enabling& e : enabling) QCOMPARE(wear_box_enabled(e.bit, e.take, e.format), e.enabled);

    struct Picture {
      uint32_t mask;
      int picture;
      bool no_remove;
    };
    // wear_picture maps a wear mask to a picture index and says whether the no-remove box is
    // enabled. A mask of 0 gives picture 0. Masks 1|2 and 1|4 give pictures 3 and 4. A three-bit
    // mask, 1|2|4, falls back to picture 1.
    const Picture pictures[] = {{0, 0, true},       {8, 1, false},    {1, 2, false},     {1 | 2, 3, true},
                                {1 | 4, 4, true},   {1 | 32768, 17, true}, {1 | 2 | 4, 1, true}};
    for (const Picture& p : pictures) {
      QCOMPARE(wear_picture(p.mask).picture, p.picture);
      QCOMPARE(wear_picture(p.mask).no_remove_enabled, p.no_remove);
    }
  }

  void apply_lines_and_flag_texts() {
    const std::pair<int, const char*> names[] = {
        {0, "None"}, {17, "Armor Class"}, {40, "Alignment (T)"}, {41, "Error"}, {-3, "Error"}};
    // Locations 0 to 40 have names. 41 and any negative number both read "Error".
    for (auto [location, name] : names) QCOMPARE(apply_location_name(location), std::string(name));

    struct Case {
      const char* old_text;
      uint32_t new_mask;
      AreaFormat format;
      const char* text;
    };
    // When the mask is unchanged, the old text comes back as it was, so "15" stays "15" rather
    // than being spelled out bit by bit. A changed mask of 9 is written as 1|8 in Merc 2 and as
    // letters A and D in ROM 2.4.
    const Case cases[] = {
        {"15", 15, AreaFormat::Merc2, "15"},   {"-1", flags_from_text("-1"), AreaFormat::Merc2, "-1"},
        {"1", 9, AreaFormat::Merc2, "1|8"},    {"A", 9, AreaFormat::ROM24, "AD"},
    };
    for (const Case& c : cases)
      QCOMPARE(picked_flags_text(c.old_text, flags_from_text(c.old_text), c.new_mask, c.format), std::string(c.text));
  }

  // --- Texts ----------------------------------------------------------
  void typed_texts_on_their_way_into_the_record() {
    // Every line end the file may hold, whether CRLF, LFCR or a lone CR, becomes a single newline
    // in the editor.
    QCOMPARE(editor_text("a\r\nb\n\rc\nd\re"), QStringLiteral("a\nb\nc\nd\ne"));
    struct Case {
      QString edited;
      std::string original;
      std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"one\ntwo", "one\n\rtwo", std::string("one\n\rtwo")},    // unchanged: the bytes as they were
        {"one\ntwo\nthree", "one\n\rtwo", std::string("one\n\rtwo\n\rthree")},
        {"a~b\nc", "", std::string("a-b\r\nc")},                  // '~' would end the string
        {QString::fromUtf8("\u20ac"), "", std::nullopt},            // outside Latin-1: refused
    };
    // multi_line_text turns editor text back into record bytes. It reuses the original's line end
    // for added lines and uses CRLF for text with no original. It replaces '~' with '-', and it
    // returns nullopt for characters outside Latin-1.
    for (const Case& c : cases) QCOMPARE(multi_line_text(c.edited, c.original), c.stored);
    // For single lines, a tab becomes a space and '~' becomes '-' only when the text differs from
    // the original. An identical text is stored byte for byte.
    QCOMPARE(line_text("a\tb~", ""), std::optional<std::string>("a b-"));
    QCOMPARE(line_text("a\tb~", "a\tb~"), std::optional<std::string>("a\tb~"));
  }

  // --- The dialog ----------------------------------------------------------

  void a_merc_wand_shows_its_value_layout() {
    ObjectArea area(AreaFormat::Merc2);
    // The values give a level of 10, two charge counts of 5 and the spell "armor" in row 3. The
    // fifth value is left empty.
    TObject& wand = add_object(*area.doc, 3000, 3, "wand", {"10", "5", "5", "armor", ""});
    TObjDialog dialog(area.app(), *area.doc, wand, 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Object"));
    QStringList labels;
    for (int row = 0; row < 5; ++row) labels.append(dialog.value_label(row)->text());
    // The labels come from the wand layout in the database. Row 4 has no meaning, which is why its
    // field is disabled below.
    QCOMPARE(labels, (QStringList{"level", "max-charges", "charges", "spell", ""}));
    QVERIFY(!dialog.value_field(4)->isEnabled());
    // A Merc 2 area has no ROM properties, so the button that opens them is off.
    QVERIFY(!dialog.rom_button()->isEnabled());
    QVERIFY(combo_texts(dialog.value_field(3)).contains("armor"));
    QCOMPARE(dialog.value_field(3)->currentText(), QStringLiteral("armor"));
    // Row 3 is a list of words and not a flag set, so its flag picker button is disabled.
    QVERIFY(!dialog.flag_button(3)->isEnabled());
    QVERIFY(dialog.type_button(3)->isChecked());
    // A type with its own button needs no typed name, so the name field stays disabled.
    QVERIFY(!dialog.type_field()->isEnabled());
    QCOMPARE(dialog.extra_box(kExtraBit16384)->text(), QStringLiteral("Metallic"));
  }

  void the_bit_16384_box_follows_the_dialect() {
    const std::pair<AreaFormat, const char*> labels[] = {{AreaFormat::Merc2, "Metallic"},
                                                         {AreaFormat::TFC1, "Metallic"},
                                                         {AreaFormat::Envy1, "Poison"},
                                                         {AreaFormat::Envy2, "Poison"},
                                                         {AreaFormat::ROM24, "No Purge"}};
    // A fresh area is built for each dialect, so the label is read from that dialect's own
    // database and settings.
    for (auto [format, label] : labels) {
      ObjectArea area(format);
      TObject& object = add_object(*area.doc, 3000, 13, "trash");
      TObjDialog dialog(area.app(), *area.doc, object, 0);
      QCOMPARE(dialog.extra_box(kExtraBit16384)->text(), QString::fromLatin1(label));
      // TFC 1.x: metal only for armour.
      QCOMPARE(dialog.extra_box(kExtraBit16384)->isEnabled(), format != AreaFormat::TFC1);
    }
  }

  void an_unknown_list_word_is_added_or_refused() {
    struct Case {
      AreaFormat format;
      Answer answer;
      std::optional<std::string> number;
      bool stored;
      bool added;
    };
    // With Yes and the number "999", the word is stored and added to the spell list. A Yes whose
    // number prompt returns nullopt, or a No, refuses OK in Merc 2. Envy 1 keeps the word without
    // adding it.
    const Case cases[] = {
        {AreaFormat::Merc2, Answer::Yes, "999", true, true},
        {AreaFormat::Merc2, Answer::Yes, std::nullopt, false, false},
        {AreaFormat::Merc2, Answer::No, std::nullopt, false, false},
        {AreaFormat::Envy1, Answer::No, std::nullopt, true, false},  // Envy keeps the word as written
    };
    for (const Case& c : cases) {
      ObjectArea area(c.format);
      TObject& wand = add_object(*area.doc, 3000, 3, "wand", {"10", "5", "5", "armor", ""});
      TObjDialog dialog(area.app(), *area.doc, wand, 0);
      dialog.value_field(3)->setEditText("glitter");
      // The answer and the number are queued before accept, which asks the question and then reads
      // the number.
      area.gui.ui.answers.push_back(c.answer);
      area.gui.ui.inputs.push_back(c.number);
      dialog.accept();
      // Exactly one question is asked, and its text names the word and the list it belongs in.
      QCOMPARE(area.gui.ui.questions(),
               std::vector<std::string>{"glitter is not defined in the BRG database as a valid spell.  Would you "
                                        "like to add it permanently?"});
      QCOMPARE(dialog.result() == QDialog::Accepted, c.stored);
      QCOMPARE(wand.values[3] == "glitter", c.stored);
      QCOMPARE(area.database().HasListItem("spell", "glitter"), c.added);
      if (c.added) {
        int32_t number = 0;
        QVERIFY(area.database().ListValue("spell", "glitter", number));
        QCOMPARE(number, 999);
        QCOMPARE(area.gui.ui.log.back().text, std::string("Merc translation for glitter:|0|15"));
      }
    }
  }

  // '=' is refused for a list word even after Yes is answered. OK fails with one message, and the
  // spell list stays as it was.
  void a_word_that_would_break_the_database_is_refused() {
    ObjectArea area(AreaFormat::Merc2);
    TObject& wand = add_object(*area.doc, 3000, 3, "wand", {"10", "5", "5", "armor", ""});
    TObjDialog dialog(area.app(), *area.doc, wand, 0);
    dialog.value_field(3)->setEditText("a=b");
    area.gui.ui.answers.push_back(Answer::Yes);
    dialog.accept();
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
    QVERIFY(!area.database().HasListItem("spell", "a=b"));
  }

  // Switching to the Other button and typing an unknown type name changes only the labels. The
  // five value texts stay as typed or loaded.
  void choosing_a_type_keeps_the_typed_values() {
    ObjectArea area(AreaFormat::Merc2);
    TObject& wand = add_object(*area.doc, 3000, 3, "wand", {"10", "5", "5", "armor", ""});
    TObjDialog dialog(area.app(), *area.doc, wand, 0);
    dialog.value_field(0)->setEditText("42");
    dialog.type_button(kOtherTypeCode)->click();
    QVERIFY(dialog.type_field()->isEnabled());
    QCOMPARE(dialog.value_field(0)->currentText(), QStringLiteral("42"));
    dialog.type_field()->setText("sword");
    // The type name is taken on editingFinished, so the signal is emitted by hand after setText.
    emit dialog.type_field()->editingFinished();
    QCOMPARE(dialog.type_name(), std::string("sword"));
    // A type the database does not know labels its values "? Type".
    QCOMPARE(dialog.value_label(1)->text(), QStringLiteral("? Type"));
    QCOMPARE(dialog.value_field(3)->currentText(), QStringLiteral("armor"));
    QCOMPARE(dialog.type_code(), kOtherTypeCode);

    // Defining the type keeps the five texts as well.
    when_dialog_opens<TCustObjectDialog>([](TCustObjectDialog& cust) {
      cust.prompt_field(1)->setText("dice");
      emit cust.prompt_field(1)->textEdited("dice");
      cust.kind_button(1, kValueWord)->click();
      cust.accept();
    });
    dialog.define_type();
    QCOMPARE(dialog.value_label(1)->text(), QStringLiteral("dice"));
    QCOMPARE(area.database().ValueMeaning("sword", 1), std::string("dice"));
    QCOMPARE(area.database().ValueKind("sword", 1), int(kValueWord));
    // Only row 1 was defined. Row 2 stays of kind kValueNone, with the "? Type" meaning.
    QCOMPARE(area.database().ValueKind("sword", 2), int(kValueNone));
    QCOMPARE(area.database().ValueMeaning("sword", 2), std::string("? Type"));
    QCOMPARE(dialog.value_field(0)->currentText(), QStringLiteral("42"));
    QCOMPARE(dialog.value_field(3)->currentText(), QStringLiteral("armor"));
  }

  void define_object_type_refuses_names_the_database_cannot_keep() {
    struct Case {
      const char* type_name;
      const char* prompt;
    };
    // Each case must be refused. The cases are an empty type name, the list names "spell" and
    // "cont-flags", a ':' in the name, and a '[' or '=' in the prompt.
    const Case cases[] = {{"", "level"}, {"spell", "level"}, {"cont-flags", "level"}, {"a:b", "level"},
                          {"sword", "lev[el"}, {"sword", "x=y"}};
    for (const Case& c : cases) {
      ObjectArea area(AreaFormat::Merc2);
      auto& database = area.database();
      TCustObjectDialog dialog(area.app(), c.type_name, database);
      dialog.prompt_field(0)->setText(c.prompt);
      dialog.accept();
      // The type name is passed as the failure text, so a failing case names itself in the test
      // output.
      QVERIFY2(dialog.result() != QDialog::Accepted, c.type_name);
      QCOMPARE(area.gui.ui.messages().size(), size_t(1));
      // The single message is shown with the Stop icon.
      QCOMPARE(area.gui.ui.log.front().icon, MessageIcon::Stop);
    }
  }

  void define_object_type_unchanged_keeps_the_layout() {
    ObjectArea area(AreaFormat::Merc2);
    // The container layout is copied before the dialog opens, so it can be compared with the
    // layout after an unchanged OK.
    const TTypeData before = *area.database().TypeData("container");
    TCustObjectDialog dialog(area.app(), "container", area.database());
    // The number field shows the type's code, 15, and only row 1 has flags to test.
    QCOMPARE(dialog.number_field()->text(), QStringLiteral("15"));
    QVERIFY(dialog.test_flag_button(1)->isEnabled());
    QVERIFY(!dialog.test_flag_button(0)->isEnabled());
    dialog.accept();
    QVERIFY(dialog.result() == QDialog::Accepted);
    QCOMPARE(*area.database().TypeData("container"), before);
  }

  void the_flag_button_writes_the_picked_set() {
    struct Case {
      AreaFormat format;
      const char* text;
      std::vector<int> tick;
      const char* result;
    };
    // Ticking picker rows 0 and 2 gives bits 1 and 8. With no ticks the mask is unchanged, so "15"
    // and "-1" come back exactly as they were written.
    const Case cases[] = {
        {AreaFormat::Merc2, "0", {0, 2}, "1|8"},  // closeable, locked
        {AreaFormat::ROM24, "0", {0, 2}, "AD"},
        {AreaFormat::Merc2, "15", {}, "15"},      // unchanged: the text as it was
        {AreaFormat::Merc2, "-1", {}, "-1"},
    };
    for (const Case& c : cases) {
      ObjectArea area(c.format);
      TObject& box = add_object(*area.doc, 3000, 15, "container", {"10", c.text, "0", "0", "0"});
      TObjDialog dialog(area.app(), *area.doc, box, 0);
      QVERIFY(dialog.flag_button(1)->isEnabled());
      const std::vector<int> tick = c.tick;
      // The tick list is copied into the lambda because the timer runs after this iteration's case
      // may be gone.
      when_dialog_opens<TFlagDialog>([tick](TFlagDialog& picker) {
        for (int row : tick) picker.flag_list()->item(row)->setSelected(true);
        picker.accept();
      });
      // pick_flags opens the picker modally and writes its result into value field 1.
      dialog.pick_flags(1);
      QCOMPARE(dialog.value_field(1)->currentText(), QString::fromLatin1(c.result));
    }
  }

  void applies_add_select_and_delete() {
    ObjectArea area(AreaFormat::Merc2);
    TObject& object = add_object(*area.doc, 3000, 9, "armor");
    // Location 17 shows "Armor Class". Location -2 is out of range and shows "Error".
    object.applies = {{17, -5}, {-2, 1}};
    TObjDialog dialog(area.app(), *area.doc, object, 0);
    QCOMPARE(list_texts(dialog.apply_list()), (QStringList{"Armor Class", "Error"}));
    // "By:" stays empty until a row is selected. Selecting row 0 then shows its modifier.
    QVERIFY(dialog.by_field()->text().isEmpty());
    dialog.apply_list()->setCurrentRow(0);
    QCOMPARE(dialog.by_field()->text(), QStringLiteral("-5"));
    dialog.by_field()->setText("-7");
    // The last row of the location list is location 40 and gets modifier 0. Adding also stores the
    // edited "By:" text into the selected apply, so applies[0] reads -7.
    when_dialog_opens<TApplyDialog>([](TApplyDialog& apply) {
      apply.location_list()->setCurrentRow(apply.location_list()->count() - 1);  // Alignment (T)
      apply.accept();
    });
    dialog.add_apply();
    QCOMPARE(list_texts(dialog.apply_list()).last(), QStringLiteral("Alignment (T)"));
    QCOMPARE(dialog.working_copy().applies[0].modifier, int16_t(-7));
    QCOMPARE(dialog.working_copy().applies[2], (TAffect{40, 0}));

    // Deleting down to nothing leaves no selection and an empty "By:".
    for (int left = 3; left > 0; --left) {
      dialog.apply_list()->setCurrentRow(0);
      dialog.delete_apply();
      QCOMPARE(int(dialog.working_copy().applies.size()), left - 1);
    }
    QVERIFY(dialog.by_field()->text().isEmpty());
    const int beeps = beeps_sounded();
    dialog.delete_apply();
    QCOMPARE(beeps_sounded(), beeps + 1);
    dialog.accept();
    // OK writes the emptied list back to the object.
    QVERIFY(object.applies.empty());
  }

  void extra_descriptions_and_their_dialog() {
    ObjectArea area(AreaFormat::Merc2);
    TObject& object = add_object(*area.doc, 3000, 13, "trash");
    object.extra_descrs = {{"rune", "A rune.\n\rOld.\n\r"}};
    TObjDialog dialog(area.app(), *area.doc, object, 0);
    QCOMPARE(list_texts(dialog.extra_list()), QStringList{"rune"});

    // TExtraDialog edits this entry of the object directly, with no copy of it.
    TExtraDescr& extra = object.extra_descrs[0];
    TExtraDialog editor(area.app(), extra);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Extra Description"));
    editor.keywords_field()->setText("");
    // OK is enabled only while the keyword field holds text.
    QVERIFY(!editor.ok_button()->isEnabled());
    editor.keywords_field()->setText("r");
    QVERIFY(editor.ok_button()->isEnabled());
    editor.keywords_field()->setText("rune~old");
    editor.description_field()->setPlainText(editor.description_field()->toPlainText() + "New.");
    editor.accept();
    // The '~' typed in the keywords is stored as '-'.
    QCOMPARE(extra.keyword, std::string("rune-old"));
    // Edited text keeps the line ends the record used.
    QCOMPARE(extra.description, std::string("A rune.\n\rOld.\n\rNew."));
  }

  void the_apply_dialog_offers_the_dialects_locations() {
    // Merc 2 offers 15 locations and TFC 1 offers 24.
    const std::pair<AreaFormat, int> counts[] = {{AreaFormat::Merc2, 15}, {AreaFormat::TFC1, 24}};
    for (auto [format, count] : counts) {
      ObjectArea area(format);
      int location = 5;
      TApplyDialog dialog(area.app(), location);
      QCOMPARE(dialog.location_list()->count(), count);
      dialog.accept();
      // With no row picked, OK writes -1 to the location.
      QCOMPARE(location, -1);
    }
  }

  void rom_properties_edit_the_copy() {
    ObjectArea area(AreaFormat::ROM24);
    TObject object;
    // 384 is 128 plus 256. Removing the second enchantment row below leaves 256.
    object.affect_bits = 384;
    object.material = "driftwood";
    object.condition = 'W';
    object.level = 12;
    TRomObjectDialog dialog(area.app(), object);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ROM object properties"));
    QCOMPARE(list_texts(dialog.enchantment_list(TRomObjectDialog::kAffects)),
             (QStringList{"Faerie Fire", "Sanctuary"}));
    // A condition of 'W' is shown as "(Worn)     50%" and is stored back as 'W'.
    QCOMPARE(dialog.condition_field()->currentText(), QStringLiteral("(Worn)     50%"));
    QCOMPARE(dialog.material_field()->currentText(), QStringLiteral("driftwood"));
    QVERIFY(combo_texts(dialog.material_field()).contains("driftwood"));
    dialog.enchantment_list(TRomObjectDialog::kAffects)->setCurrentRow(1);
    dialog.remove_enchantment(TRomObjectDialog::kAffects);
    QCOMPARE(object.affect_bits, 256u);
    dialog.level_field()->setText("20");
    // This box sets bit 16777216 in extra_flags, which started at 0.
    dialog.rom_bit_box(16777216)->setChecked(true);
    dialog.accept();
    QCOMPARE(object.material, std::string("driftwood"));
    QCOMPARE(object.level, int16_t(20));
    QCOMPARE(object.extra_flags, 16777216u);
    QCOMPARE(object.condition, int16_t('W'));
  }

  // Browsing stores the current fields into the record, marks the document changed and loads the
  // next record. At either end it only beeps.
  void browsing_stores_and_stops_at_the_ends() {
    ObjectArea area(AreaFormat::Merc2);
    add_object(*area.doc, 3000, 13, "trash");
    TObject& second = add_object(*area.doc, 3001, 13, "trash");
    TObjDialog dialog(area.app(), *area.doc, *area.doc->objects.at(0), 0);
    const int beeps = beeps_sounded();
    dialog.browse_previous();
    QCOMPARE(beeps_sounded(), beeps + 1);
    dialog.name_field()->setText("renamed");
    dialog.cost_field()->setText("250");
    dialog.browse_next();
    QCOMPARE(dialog.position(), 1L);
    // The dialog now shows the second object, which still has the default name.
    QCOMPARE(dialog.name_field()->text(), QStringLiteral("thing"));
    QCOMPARE(area.doc->objects.at(0)->name, std::string("renamed"));
    QCOMPARE(area.doc->objects.at(0)->cost, 250);
    QVERIFY(area.doc->is_dirty());
    dialog.browse_next();
    QCOMPARE(beeps_sounded(), beeps + 2);
    // Storing writes into the same TObject, so the second object keeps its address.
    QCOMPARE(&second, area.doc->objects.at(1));
  }

  void the_database_keeps_its_growth_across_a_restart() {
    ObjectArea area(AreaFormat::Merc2);
    TObject& box = add_object(*area.doc, 3000, 15, "container", {"10", "0", "0", "0", "0"});
    TObjDialog dialog(area.app(), *area.doc, box, 0);
    // A flag defined in the picker reaches the shared database only on OK.
    when_dialog_opens<TFlagDialog>([](TFlagDialog& picker) {
      picker.flag_field()->setText("16");
      picker.meaning_field()->setText("trapped");
      picker.define_flag();
      picker.reject();
    });
    dialog.pick_flags(1);
    QVERIFY(area.database().FlagList("cont-flags").size() == 4);
    when_dialog_opens<TFlagDialog>([](TFlagDialog& picker) {
      picker.flag_field()->setText("16");
      picker.meaning_field()->setText("trapped");
      picker.define_flag();
      picker.accept();
    });
    dialog.pick_flags(1);
    QCOMPARE(area.database().FlagList("cont-flags").size(), size_t(5));
    // save writes the settings to the config path. The AppSettings built below reads them back
    // from the same path, as a restart would.
    area.app().settings().save();

    AppSettings restarted(area.gui.ui, area.gui.clipboard, area.gui.config.path());
    QCOMPARE(restarted.file_format(), AreaFormat::Merc2);
    bool found = false;
    for (const TMudFlag& flag : restarted.library().FlagList("cont-flags"))
      found = found || (flag.value == 16 && flag.name == "trapped");
    QVERIFY(found);
  }

  void a_rom24_type_name_must_be_one_word() {
    ObjectArea area(AreaFormat::ROM24);
    // Item type 0 has no button of its own, so the dialog opens on Other with the name "gem".
    TObject& object = add_object(*area.doc, 3000, 0, "gem");
    TObjDialog dialog(area.app(), *area.doc, object, 0);
    QVERIFY(dialog.type_button(kOtherTypeCode)->isChecked());
    dialog.type_field()->setText("green gem");
    dialog.accept();
    // A ROM 2.4 type name with a space is refused with one message, and the record keeps "gem".
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(object.type_name, std::string("gem"));
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
  }

  void add_stores_a_new_object_at_the_end() {
    // The settings text given to GuiApp selects the file format, and the area is read from a copy
    // of a sample file.
    GuiApp gui("Mode=6\n");
    auto doc = std::make_unique<TAreaDocument>(gui.app->settings());
    QVERIFY(doc->Open(gui.sample_copy("add.are")));
    const size_t count = doc->objects.size();
    when_dialog_opens<TObjDialog>([](TObjDialog& dialog) {
      dialog.name_field()->setText("gem");
      dialog.type_button(8)->click();  // Treasure
      dialog.accept();
    });
    // edit_record with position -1 opens the object dialog on a new record. On OK the record is
    // appended after the existing objects.
    edit_record(*doc, gui.app->editors(), kObjects, -1);
    QCOMPARE(doc->objects.size(), count + 1);
    const TObject& added = *doc->objects.at(long(count));
    QCOMPARE(added.name, std::string("gem"));
    QCOMPARE(added.item_type, int16_t(8));
    // Button 8 sets both the type number and the name the database gives that type.
    QCOMPARE(added.type_name, std::string("treasure"));
    QVERIFY(doc->is_dirty());
  }

  // --- End to end ------------------------------------------------------------

  void an_edit_from_the_objects_list_reaches_the_file() {
    GuiApp gui("Mode=6\n");
    const std::string path = gui.sample_copy("edit.are");
    auto doc = std::make_unique<TAreaDocument>(gui.app->settings());
    QVERIFY(doc->Open(path));
    const long position = 1;  // the loaf of bread
    const TObject before = *doc->objects.at(position);

    // The nested when_dialog_opens calls run inside the object dialog's own event loop. Each
    // schedules an answer for the picker or apply dialog that the next call opens modally.
    when_dialog_opens<TObjDialog>([](TObjDialog& dialog) {
      dialog.type_button(15)->click();  // Container
      dialog.value_field(0)->setEditText("50");
      when_dialog_opens<TFlagDialog>([](TFlagDialog& picker) {
        picker.flag_list()->findItems("closeable", Qt::MatchExactly).front()->setSelected(true);
        picker.accept();
      });
      dialog.pick_flags(1);
      when_dialog_opens<TApplyDialog>([](TApplyDialog& apply) {
        apply.location_list()->setCurrentRow(0);  // Strength
        apply.accept();
      });
      dialog.add_apply();
      dialog.apply_list()->setCurrentRow(0);
      dialog.by_field()->setText("2");
      dialog.accept();
    });
    // The test edits the second object through the editor registry, as the list view would, and
    // then writes the file with Commit.
    edit_record(*doc, gui.app->editors(), kObjects, position);
    QVERIFY(doc->is_dirty());
    QVERIFY(doc->Commit());

    auto reread = std::make_unique<TAreaDocument>(gui.app->settings());
    QVERIFY(reread->Open(path));
    TObject expected = before;
    expected.item_type = 15;
    expected.type_name = "container";
    expected.values[0] = "50";
    expected.values[1] = "AD";  // 8 was "locked" already
    expected.applies = {{1, 2}};
    const TObject& after = *reread->objects.at(position);
    QCOMPARE(after.item_type, expected.item_type);
    QCOMPARE(after.type_name, expected.type_name);
    // The values are compared one by one, so a mismatch names its text before the whole-object
    // comparison below.
    for (int i = 0; i < 5; ++i) QCOMPARE(QString::fromStdString(after.values[size_t(i)]), QString::fromStdString(expected.values[size_t(i)]));
    QCOMPARE(after.applies, expected.applies);
    QVERIFY(after == expected);
  }
};

// QTEST_MAIN creates the application and runs every private slot above in order.
QTEST_MAIN(ObjectDialogTest)
#include "object_dialog_test.moc"
