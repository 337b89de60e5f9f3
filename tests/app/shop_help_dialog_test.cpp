// The shop and help dialogs: keepers, item types, comments, keywords.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/app/system_beep.h"
#include "app/dialogs/help_dialog.h"
#include "app/dialogs/shop_dialog.h"
#include "mob_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// Builds a mobile owned by the document, narrows the vnum to int16_t and appends it, returning the
// reference that append gives back so tests can edit the stored mobile.
TMobile& add_mobile(TAreaDocument& doc, int vnum, const char* short_descr) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->vnum = int16_t(vnum);
  mobile->short_descr = short_descr;
  return doc.mobiles.append(std::move(mobile));
}

// The keeper vnum is set as given; no mobile with that vnum has to exist, which lets a test use a
// keeper from another area.
TShopData& add_shop(TAreaDocument& doc, int keeper) {
  auto shop = std::make_unique<TShopData>(&doc);
  shop->keeper = int16_t(keeper);
  return doc.shops.append(std::move(shop));
}

}  // namespace

class ShopHelpDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh shop is passed with index -1 and is only appended to the document once OK succeeds.
  void a_new_shop_needs_a_keeper() {
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000, "the smith");
    TShopData fresh(area.doc.get());
    TShopDialog dialog(*area.gui.app, *area.doc, fresh, -1, false);
    QCOMPARE(dialog.keeper()->currentIndex(), -1);
    // A baseline, so the check counts just the beep from this refused OK, whatever earlier tests
    // sounded.
    const int beeps = beeps_sounded();
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(beeps_sounded(), beeps + 1);
    QCOMPARE(area.gui.ui.messages().size(), size_t(1));
    QVERIFY(area.doc->shops.empty());

    // Entry 0 is the only mobile in the area, vnum 3000.
    dialog.keeper()->setCurrentIndex(0);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(area.doc->shops.size(), size_t(1));
    QCOMPARE(area.doc->shops[0].keeper, int16_t(3000));
  }

  // Types the list lacks and keepers of other areas stay; comments shown in
  // place of an empty one are not stored by an unchanged OK.
  void values_the_lists_lack_are_kept() {
    // Keeper 4000 has no mobile here, so the combo shows it as "#4000"; buy types 34 and -1 are
    // shown as their raw numbers.
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000, "the smith");
    TShopData& shop = add_shop(*area.doc, 4000);
    shop.buy_types = {5, 34, -1, 0, 9};
    // Cleared so the check after OK shows that an unchanged dialog leaves the document clean.
    area.doc->set_dirty(false);
    TShopDialog dialog(*area.gui.app, *area.doc, shop, 0, false);
    QCOMPARE(dialog.keeper()->currentText(), QStringLiteral("#4000"));
    QCOMPARE(dialog.buys(1)->currentText(), QStringLiteral("34"));
    QCOMPARE(dialog.buys(2)->currentText(), QStringLiteral("-1"));
    QCOMPARE(dialog.comment()->text(), QStringLiteral("(mobile is from another zone)"));
    dialog.accept();
    QVERIFY(!area.doc->is_dirty());
    // All five values survive, including the 34 and -1 the list does not offer.
    QCOMPARE(shop.buy_types, (std::array<int16_t, 5>{5, 34, -1, 0, 9}));
    QCOMPARE(shop.shop_comment, std::string());

    TShopDialog edit(*area.gui.app, *area.doc, shop, 0, false);
    // The test expects list entry 19 to store item type 19.
    edit.buys(1)->setCurrentIndex(19);
    // The combo keeps each keeper vnum under Qt::UserRole, so this finds the entry for 3000.
    edit.keeper()->setCurrentIndex(edit.keeper()->findData(3000, Qt::UserRole));
    edit.comment()->setText(QStringLiteral("the smithy"));
    edit.accept();
    QCOMPARE(shop.buy_types[1], int16_t(19));
    QCOMPARE(shop.keeper, int16_t(3000));
    QCOMPARE(shop.shop_comment, std::string("the smithy"));
  }

  // With the last argument true the keeper cannot be changed; the stored comment's leading tab is
  // hidden in the field, yet an unchanged OK writes back the original with its tab.
  void shop_numbers_and_comment() {
    MobArea area(AreaFormat::Merc2);
    add_mobile(*area.doc, 3000, "the smith");
    TShopData& shop = add_shop(*area.doc, 3000);
    shop.shop_comment = "\t; the smith";
    TShopDialog dialog(*area.gui.app, *area.doc, shop, 0, true);
    QVERIFY(!dialog.keeper()->isEnabled());
    QCOMPARE(dialog.comment()->text(), QStringLiteral("; the smith"));
    QCOMPARE(dialog.close_hour()->text(), QStringLiteral("23"));
    dialog.accept();
    QCOMPARE(shop.shop_comment, std::string("\t; the smith"));

    // Letters are refused, not read as 0: the shop would give its goods away.
    TShopDialog edit(*area.gui.app, *area.doc, shop, 0, true);
    // Two fields are bad, but only the % buy message is recorded, and nothing is written to the
    // shop.
    edit.open_hour()->setText(QStringLiteral("6am"));
    edit.profit_buy()->setText(QStringLiteral("x"));
    edit.accept();
    QCOMPARE(edit.result(), int(QDialog::Rejected));
    QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{"The % buy must be a number from 0 to 32767."});
    QCOMPARE(shop.profit_buy, int16_t(100));
    edit.profit_buy()->setText(QStringLiteral("150"));
    edit.open_hour()->setText(QStringLiteral("6"));
    edit.accept();
    QCOMPARE(shop.open_hour, int16_t(6));
    QCOMPARE(shop.profit_buy, int16_t(150));
  }

  void help_keywords_beginning_with_dollar_are_refused() {
    struct Case {
      const char* keywords;
      bool stored;
    };
    // "  $x" shows leading blanks are skipped before the dollar check; a dollar after the first
    // letter is allowed.
    const Case cases[] = {{"$x", false}, {"  $x", false}, {"x$", true}, {"SCORE", true}};
    for (const Case& c : cases) {
      // A new area for each case, so the help count and message list start empty.
      MobArea area(AreaFormat::Merc2);
      THelpData fresh(area.doc.get());
      THelpDialog dialog(*area.gui.app, *area.doc, fresh, -1);
      dialog.keywords()->setText(QString::fromLatin1(c.keywords));
      dialog.accept();
      QCOMPARE(dialog.result(), int(c.stored ? QDialog::Accepted : QDialog::Rejected));
      QCOMPARE(area.doc->helps.size(), size_t(c.stored ? 1 : 0));
      QCOMPARE(area.gui.ui.messages().size(), size_t(c.stored ? 0 : 1));
    }
  }

  void help_level_and_text() {
    MobArea area(AreaFormat::Merc2);
    THelpData fresh(area.doc.get());
    THelpDialog dialog(*area.gui.app, *area.doc, fresh, -1);
    // A new help starts at level -1.
    QCOMPARE(dialog.level()->text(), QStringLiteral("-1"));
    // An emptied level is no number: refused, not stored as 0.
    dialog.level()->clear();
    dialog.keywords()->setText(QStringLiteral("SCORE"));
    dialog.text()->setPlainText(QStringLiteral("Shows ~your score.\nAnd more."));
    dialog.accept();
    QVERIFY(area.doc->helps.empty());
    QCOMPARE(area.gui.ui.messages(), std::vector<std::string>{"The level must be a number from -32768 to 32767."});
    dialog.level()->setText(QStringLiteral("0"));
    dialog.accept();
    QCOMPARE(area.doc->helps.size(), size_t(1));
    const THelpData& stored = area.doc->helps[0];
    QCOMPARE(stored.help_level, int16_t(0));
    QCOMPARE(stored.help_text, std::string("Shows -your score.\r\nAnd more."));

    // Reopening the stored help at index 0 and accepting it unchanged must not mark the document
    // dirty.
    area.doc->set_dirty(false);
    THelpDialog unchanged(*area.gui.app, *area.doc, stored, 0);
    unchanged.accept();
    QVERIFY(!area.doc->is_dirty());
  }
};

// QTEST_MAIN supplies main, which runs every private slot of the test class in turn.
QTEST_MAIN(ShopHelpDialogTest)
#include "shop_help_dialog_test.moc"
