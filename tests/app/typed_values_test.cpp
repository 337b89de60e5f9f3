// What the dialogs do with typed words and texts: object values offer the
// words their servers know and ask about others; a '~' typed into a text is
// written as '-' and said once per dialog.
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "app/app/qt_text.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/help_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "app/dialogs/tilde_notice.h"
#include "room_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The sample area's first object: a ROM 2.4 weapon "mace 2 5 pound 0".
constexpr int kClassRow = 0, kDamageRow = 3;

}  // namespace

class TypedValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void weapon_values_offer_the_server_words() {
    RoomArea area;
    // Object 0 of the sample area, so the value rows hold the weapon's class and damage words.
    TObjDialog dialog(*area.gui.app, *area.doc, area.doc->objects[0], 0);
    QComboBox* classes = dialog.value_field(kClassRow);
    QVERIFY(classes->findText("sword") >= 0);
    QVERIFY(classes->findText("exotic") >= 0);
    // Row kDamageRow lists the damage types the same way row kClassRow lists the weapon classes.
    QVERIFY(dialog.value_field(kDamageRow)->findText("slash") >= 0);
    // The stored class shows as the current text of its list.
    QCOMPARE(classes->currentText(), QStringLiteral("mace"));
    // Type-to-find: any part of a word.
    QCOMPARE(classes->completer()->filterMode(), Qt::MatchContains);
  }

  void a_word_outside_the_list_is_named_and_kept_only_when_asked() {
    const struct {
      int row;
      const char* typed;
      std::optional<Answer> answer;  // none: no question
      const char* stored;
    } cases[] = {
        {kClassRow, "sword", {}, "sword"},
        {kClassRow, "Dagger", {}, "Dagger"},  // the server looks words up in any case
        {kClassRow, "swrod", Answer::No, "mace"},
        {kClassRow, "swrod", Answer::Yes, "swrod"},
        {kDamageRow, "slsh", Answer::No, "pound"},
        {kDamageRow, "slash", {}, "slash"},
    };
    // Each case gets its own area, so the queued answer and the object's values start clean.
    for (const auto& c : cases) {
      RoomArea area;
      TObjDialog dialog(*area.gui.app, *area.doc, area.doc->objects[0], 0);
      // Queues the answer for the one question the dialog is expected to ask; cases without an
      // answer expect no question.
      if (c.answer) area.gui.ui.answers.push_back(*c.answer);
      // setEditText puts the typed word in the field without choosing a list entry, so accept()
      // checks it as typed text.
      dialog.value_field(c.row)->setEditText(QString::fromLatin1(c.typed));
      dialog.accept();
      const std::vector<std::string> asked = area.gui.ui.questions();
      // A question is asked only for a word not in the server's list; "Dagger" asks nothing,
      // because the lookup ignores case.
      QCOMPARE(asked.size(), size_t(c.answer ? 1 : 0));
      if (c.answer) {
        const std::string list = c.row == kClassRow ? "weapon classes" : "damage types";
        QCOMPARE(asked[0], "\"" + std::string(c.typed) + "\" is not among the " + list + " of ROM 2.4b6. Keep it as typed?");
      }
      // OK succeeds unless the user answers No. After No the dialog stays open and the value keeps
      // its old word, such as "mace" or "pound".
      QCOMPARE(dialog.result() == QDialog::Accepted, !c.answer || *c.answer == Answer::Yes);
      QCOMPARE(area.doc->objects[0].values[size_t(c.row)], std::string(c.stored));
    }
  }

  void a_held_word_outside_the_list_passes_an_unchanged_ok() {
    RoomArea area;
    // Both values are set to words outside the lists before the dialog opens, so the dialog starts
    // out holding them.
    area.doc->objects[0].values[kClassRow] = "destroyed";
    area.doc->objects[0].values[kDamageRow] = "hit";
    TObjDialog dialog(*area.gui.app, *area.doc, area.doc->objects[0], 0);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // An empty log shows that OK asked nothing: only values that were changed are checked against
    // the lists.
    QVERIFY(area.gui.ui.log.empty());
    // The document stays clean because OK found nothing changed.
    QVERIFY(!area.doc->is_dirty());
  }

  // Each dialog turns a typed '~' into '-' and says so once, however many
  // of its texts held one.
  void a_typed_tilde_is_written_as_a_dash_and_said_once() {
    using Check = std::function<std::string(RoomArea&)>;
    // Each row opens one dialog on the sample area, types one or more texts with a '~', reads the
    // stored texts back joined by '|', and gives the expected result.
    const struct {
      const char* name;
      std::function<QDialog*(RoomArea&)> open;
      std::function<void(QDialog*)> type;
      Check stored;
      const char* expected;
    } cases[] = {
        {"help",
         [](RoomArea& a) -> QDialog* { return new THelpDialog(*a.gui.app, *a.doc, a.doc->helps[0], 0); },
         [](QDialog* d) {
           // The help case puts a '~' into two texts, so the single notice checked below covers
           // both.
           static_cast<THelpDialog*>(d)->keywords()->setText("BRAMBLE~GATE");
           static_cast<THelpDialog*>(d)->text()->setPlainText("a~b");
         },
         [](RoomArea& a) { return a.doc->helps[0].keywords + "|" + a.doc->helps[0].help_text; }, "BRAMBLE-GATE|a-b"},
        {"shop",
         [](RoomArea& a) -> QDialog* { return new TShopDialog(*a.gui.app, *a.doc, a.doc->shops[0], 0, false); },
         [](QDialog* d) { static_cast<TShopDialog*>(d)->comment()->setText("smith~y"); },
         [](RoomArea& a) { return a.doc->shops[0].shop_comment; }, "smith-y"},
        {"mobile",
         [](RoomArea& a) -> QDialog* { return new TMobDialog(*a.gui.app, *a.doc, a.doc->mobiles[0], 0); },
         [](QDialog* d) {
           static_cast<TMobDialog*>(d)->name()->setText("ferry~man");
           static_cast<TMobDialog*>(d)->short_description()->setText("the ~ferryman");
         },
         [](RoomArea& a) { return a.doc->mobiles[0].name + "|" + a.doc->mobiles[0].short_descr; },
         "ferry-man|the -ferryman"},
        {"object",
         [](RoomArea& a) -> QDialog* { return new TObjDialog(*a.gui.app, *a.doc, a.doc->objects[0], 0); },
         [](QDialog* d) { static_cast<TObjDialog*>(d)->name_field()->setText("hammer~"); },
         [](RoomArea& a) { return a.doc->objects[0].name; }, "hammer-"},
        {"room",
         [](RoomArea& a) -> QDialog* { return new TRoomDialog(*a.gui.app, *a.doc, a.room(9901), a.position(9901)); },
         [](QDialog* d) { static_cast<TRoomDialog*>(d)->name_field()->setText("The ~Crossing"); },
         [](RoomArea& a) { return a.room(9901).name; }, "The -Crossing"},
        {"mob reset",
         [](RoomArea& a) -> QDialog* { return new TMobResetDialog(*a.gui.app, *a.doc, a.doc->mob_resets[0], 0, true); },
         [](QDialog* d) { static_cast<TMobResetDialog*>(d)->comment_field()->setText("the ~ferryman"); },
         [](RoomArea& a) { return a.doc->mob_resets[0].comment; }, "the -ferryman"},
    };
    for (const auto& c : cases) {
      RoomArea area;
      // The dialog is owned here and deleted at the end of each case.
      std::unique_ptr<QDialog> dialog(c.open(area));
      c.type(dialog.get());
      dialog->accept();
      QVERIFY2(dialog->result() == QDialog::Accepted, c.name);
      QCOMPARE(c.stored(area), std::string(c.expected));
      // Exactly one message per dialog, whichever texts held a '~', and it must be the shared
      // notice text.
      QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{kTildeWrittenAsDash});
      // The notice is information, not a warning or an error.
      QCOMPARE(area.gui.ui.log.back().icon, MessageIcon::Information);
    }
  }

  void the_tilde_notice_comes_once_per_dialog() {
    RoomArea area;
    TMobDialog dialog(*area.gui.app, *area.doc, area.doc->mobiles[0], 0);
    dialog.name()->setText("a~b");
    // Browsing to the next mobile stores the first one's texts, notice included, and the dialog
    // goes on with mobile 1.
    dialog.browse(+1);
    dialog.name()->setText("c~d");
    // The second '~' is changed to '-' as well, but the dialog says nothing, since it already gave
    // its notice.
    dialog.accept();
    QCOMPARE(area.doc->mobiles[0].name, std::string("a-b"));
    QCOMPARE(area.doc->mobiles[1].name, std::string("c-d"));
    // One notice for two records in the same dialog.
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));

    // Texts without a '~', and unchanged ones, say nothing.
    TMobDialog plain(*area.gui.app, *area.doc, area.doc->mobiles[2], 2);
    // A new dialog would give its own notice, but a text without a '~' gives none, so the count
    // stays at one.
    plain.name()->setText("plain");
    plain.accept();
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
  }
};

QTEST_MAIN(TypedValuesTest)
#include "typed_values_test.moc"
