// Type-to-find in the lists of rooms, objects and mobiles: what a typed
// text names, every such list taking the line a text names on OK and
// refusing a text that names none, and Enter in the list.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "app/dialogs/exit_dialog.h"
#include "app/dialogs/mob_reset_dialog.h"
#include "app/dialogs/object_list_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/shop_dialog.h"
#include "app/views/control_panel.h"
#include "core/docops/record_ops.h"
#include "room_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// One list of one dialog on the sample area: the dialog made, its list,
// OK, and the vnum OK stored.
struct ListUnderTest {
  std::shared_ptr<QWidget> window;
  QComboBox* list = nullptr;
  std::function<bool()> ok;  // false: the window stays open
  std::function<int()> stored;
};

struct ListCase {
  const char* name;
  std::function<ListUnderTest(RoomArea&)> open;
};

// The exit up from the River Lane, which has none: a new exit.
struct ExitUnderTest {
  TExit exit;
  PendingReverseExits pending;
  std::unique_ptr<ExitEditModel> model;
};

ListUnderTest exit_list(RoomArea& a, bool keys) {
  auto held = std::make_shared<ExitUnderTest>();
  held->exit = TExit();
  held->model = std::make_unique<ExitEditModel>(*a.doc, held->exit, kUp, 9906, held->pending, a.room(9906));
  auto dialog = std::shared_ptr<TExitDialog>(new TExitDialog(*a.gui.app, *held->model), [held](TExitDialog* d) {
    delete d;
  });
  TExitDialog* d = dialog.get();
  return {dialog, keys ? d->key_list() : d->room_list(),
          [d] {
            d->accept();
            return d->result() == QDialog::Accepted;
          },
          [held, keys] { return int(keys ? held->exit.key : held->exit.to_vnum); }};
}

const ListCase kLists[] = {
    {"exit To Room", [](RoomArea& a) { return exit_list(a, false); }},
    {"exit Key", [](RoomArea& a) { return exit_list(a, true); }},
    {"shop Keeper",
     [](RoomArea& a) {
       auto shop = std::shared_ptr<TShopData>(new_shop(*a.doc));
       auto dialog = std::make_shared<TShopDialog>(*a.gui.app, *a.doc, *shop, -1, false);
       TShopDialog* d = dialog.get();
       TAreaDocument* doc = a.doc.get();
       return ListUnderTest{dialog, d->keeper(),
                            [d] {
                              d->accept();
                              return d->result() == QDialog::Accepted;
                            },
                            [doc] { return doc->shops.empty() ? -1 : int(doc->shops.back().keeper); }};
     }},
    {"mob reset Mobile",
     [](RoomArea& a) {
       TMobReset& placement = a.doc->mob_resets[0];
       auto dialog = std::make_shared<TMobResetDialog>(*a.gui.app, *a.doc, placement, 0, true);
       TMobResetDialog* d = dialog.get();
       TAreaDocument* doc = a.doc.get();
       return ListUnderTest{dialog, d->mobile_list(),
                            [d] {
                              d->accept();
                              return d->result() == QDialog::Accepted;
                            },
                            [doc] { return int(doc->mob_resets[0].argument1); }};
     }},
    {"control panel Recall Room",
     [](RoomArea& a) {
       auto panel = std::make_shared<TControlPanel>(*a.doc);
       TControlPanel* p = panel.get();
       // The dialect decides only whether the list is offered.
       p->recall_list()->setEnabled(true);
       TAreaDocument* doc = a.doc.get();
       return ListUnderTest{panel, p->recall_list(), [p] { return p->ok(); }, [doc] { return int(doc->recall); }};
     }},
};

// Types into a list as the user does: the list is entered first.
void type_into(QComboBox* list, const QString& text) {
  QWidget* window = list->window();
  window->show();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  list->setFocus();
  QVERIFY(list->isEditable());
  list->lineEdit()->selectAll();
  QTest::keyClicks(list->lineEdit(), text);
}

// A key where the user's key goes: to the completion list while it is open.
void press(QComboBox* list, Qt::Key key) {
  QAbstractItemView* popup = list->completer()->popup();
  QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : list->lineEdit(), key);
}

}  // namespace

class TypeToFindTest : public QObject {
  Q_OBJECT

 private slots:
  void a_typed_text_names_one_line_none_or_several() {
    RoomArea a;
    RecordChoiceModel rooms(RecordLines::rooms(*a.doc));
    rooms.set_rows(true);  // "[none]", then #9901 ... #9910
    struct Case {
      const char* typed;
      NamedRow::Kind kind;
      int vnum;  // of the row named
    };
    const Case cases[] = {
        {"", NamedRow::One, -1},
        {"[NONE]", NamedRow::One, -1},
        {"#9903", NamedRow::One, 9903},
        {"9903", NamedRow::One, 9903},
        {"  # 9904 ", NamedRow::One, 9904},
        {"#9903: the village square", NamedRow::One, 9903},
        {"the ferry", NamedRow::One, 9909},  // a whole name before the lines it starts
        {"the ferry h", NamedRow::One, 9907},
        {"#9901", NamedRow::One, 9901},
        {"#990", NamedRow::Several, -1},
        {"the f", NamedRow::Several, -1},
        {"village", NamedRow::One, 9903},  // the only line holding it
        {"bank", NamedRow::One, 9910},
        {"an", NamedRow::Several, -1},  // Landing, Lane, Bank
        {"#1234", NamedRow::None, -1},
        {"meadow", NamedRow::None, -1},
    };
    for (const Case& c : cases) {
      const NamedRow named = named_row(rooms, QString::fromLatin1(c.typed));
      QVERIFY2(named.kind == c.kind, c.typed);
      if (c.kind == NamedRow::One) QVERIFY2(rooms.vnum_at(named.row) == c.vnum, c.typed);
    }
  }

  void every_record_list_takes_the_line_a_text_names() {
    struct Typed {
      const char* text;
      int stored;  // -2: refused
      const char* message;
    };
    // Each list is typed into with the texts of its own kind.
    const std::vector<std::pair<int, std::vector<Typed>>> typed = {
        {0, {{"#9910", 9910, nullptr}, {"far", 9910, nullptr}, {"9977", -2, "\"9977\" names no line of the list"}}},
        {1, {{"iron", 9903, nullptr}, {"#9903", 9903, nullptr}, {"hammer", -2, "\"hammer\" names no line"}}},
        {2, {{"grey", 9904, nullptr}, {"#9901", 9901, nullptr}, {"the", -2, "\"the\" fits more than one line"}}},
        {3, {{"the old", 9901, nullptr}, {"9903", 9903, nullptr}, {"dragon", -2, "\"dragon\" names no line"}}},
        {4, {{"#9905", 9905, nullptr}, {"bakery", 9905, nullptr}, {"#99", -2, "\"#99\" fits more than one line"}}},
    };
    for (const auto& [index, texts] : typed) {
      const ListCase& list_case = kLists[index];
      for (const Typed& t : texts) {
        const QByteArray name = QByteArray(list_case.name) + ": " + t.text;
        RoomArea a;
        a.gui.ui.default_answer = Answer::No;  // no reverse exits
        ListUnderTest under = list_case.open(a);
        const int before = under.stored();
        type_into(under.list, QString::fromLatin1(t.text));
        const bool closed = under.ok();
        if (t.stored == -2) {
          QVERIFY2(!closed, name);
          QVERIFY2(!a.gui.ui.messages().empty(), name);
          QVERIFY2(a.gui.ui.messages().back().find(t.message) == 0, name);
          QVERIFY2(QApplication::focusWidget() == under.list || under.list->isAncestorOf(QApplication::focusWidget()),
                   name);
          QVERIFY2(under.stored() == before, name);
          QVERIFY2(!a.doc->is_dirty(), name);
        } else {
          QVERIFY2(closed, name);
          QVERIFY2(under.stored() == t.stored, name);
        }
        under.window->hide();
      }
    }
  }

  void enter_takes_the_line_typed_or_highlighted() {
    RoomArea a;
    ListUnderTest under = kLists[0].open(a);
    QComboBox* list = under.list;
    // A vnum and Enter select its line, popup or not.
    type_into(list, QStringLiteral("#9908"));
    press(list, Qt::Key_Return);
    QCOMPARE(chosen_vnum(list), std::optional<int>(9908));
    QCOMPARE(list->currentText(), QStringLiteral("#9908: The Landing"));
    // The second line of the open completion list, highlighted and taken.
    type_into(list, QStringLiteral("ferry"));
    QAbstractItemView* popup = list->completer()->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->model()->rowCount(), 2);
    press(list, Qt::Key_Down);
    press(list, Qt::Key_Down);
    const QString highlighted = popup->currentIndex().data().toString();
    press(list, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(list->currentText(), highlighted);
    QCOMPARE(chosen_vnum(list), std::optional<int>(highlighted.startsWith("#9907") ? 9907 : 9909));
  }

  void the_object_list_finds_the_typed_line_on_ok() {
    RoomArea a;
    struct Case {
      const char* typed;
      int chosen;  // -2: refused
    };
    const Case cases[] = {{"#9904", 9904}, {"green", 9906}, {"an ", -2}, {"", -1}};
    for (const Case& c : cases) {
      TObjectListDialog dialog(*a.gui.app, *a.doc);
      dialog.find_field()->setText(QString::fromLatin1(c.typed));
      emit dialog.find_field()->textEdited(dialog.find_field()->text());
      dialog.accept();
      QVERIFY2((dialog.result() == QDialog::Accepted) == (c.chosen != -2), c.typed);
      if (c.chosen != -2) QVERIFY2(dialog.chosen_vnum() == c.chosen, c.typed);
    }
  }
};

QTEST_MAIN(TypeToFindTest)
#include "type_to_find_test.moc"
