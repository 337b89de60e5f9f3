// The long texts of the room, mobile, extra description and exit dialogs:
// the fixed font, room for 80 columns, the file's own line breaks only,
// and the cursor's line and column shown; the one-line long descriptions
// of mobiles and objects in the same font and width.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>

#include "app/dialogs/exit_dialog.h"
#include "app/dialogs/extra_dialog.h"
#include "app/dialogs/mob_dialog.h"
#include "app/dialogs/object_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "app/dialogs/text_page_edit.h"
#include "room_area_fixture.h"

using namespace brg;
using namespace brg::app;

namespace {

// The dialog is shared so that each case's custom deleter can free what the dialog refers to; text
// points into that dialog and is valid only while it lives.
struct Opened {
  std::shared_ptr<QDialog> dialog;
  QPlainTextEdit* text = nullptr;
};

struct PageCase {
  const char* dialog;
  std::function<Opened(RoomArea&)> open;
};

// The exit being edited, its pending reverse exits and the model that refers to both. model is
// declared last, so it is destroyed before the two objects it refers to.
struct HeldExit {
  PendingReverseExits pending;
  TExit exit;
  std::unique_ptr<ExitEditModel> model;
};

const PageCase kPages[] = {
    {"room",
     [](RoomArea& a) {
       // Room 9901 and its position come from the sample area.
       auto d = std::make_shared<TRoomDialog>(*a.gui.app, *a.doc, a.room(9901), a.position(9901));
       return Opened{d, d->description_field()};
     }},
    {"mobile",
     [](RoomArea& a) {
       auto d = std::make_shared<TMobDialog>(*a.gui.app, *a.doc, a.doc->mobiles[0], 0);
       return Opened{d, d->look()};
     }},
    {"extra description",
     [](RoomArea& a) {
       auto extra = std::make_shared<TExtraDescr>();
       extra->keyword = "sign";
       // The deleter captures extra, so the description the dialog edits lives until the dialog is
       // deleted.
       auto d = std::shared_ptr<TExtraDialog>(new TExtraDialog(*a.gui.app, *extra), [extra](TExtraDialog* p) {
         delete p;
       });
       return Opened{d, d->description_field()};
     }},
    {"exit",
     [](RoomArea& a) {
       auto held = std::make_shared<HeldExit>();
       // The dialog edits a copy of room 9906's north exit, held with its model.
       held->exit = a.room(9906).exits[kNorth];
       held->model = std::make_unique<ExitEditModel>(*a.doc, held->exit, kNorth, 9906, held->pending, a.room(9906));
       // Capturing held in the deleter keeps the model, exit and pending list alive for as long as
       // the dialog.
       auto d = std::shared_ptr<TExitDialog>(new TExitDialog(*a.gui.app, *held->model), [held](TExitDialog* p) {
         delete p;
       });
       return Opened{d, d->description()};
     }},
};

}  // namespace

class TextPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void long_texts_show_their_own_lines_in_80_fixed_columns() {
    for (const PageCase& c : kPages) {
      // A fresh sample area for each dialog, so one case's edits cannot affect the next.
      RoomArea a;
      Opened opened = c.open(a);
      QPlainTextEdit* text = opened.text;
      // Each long-text field must sit inside a TextPageEdit, which also owns the line-and-column
      // label checked below.
      auto* page = qobject_cast<TextPageEdit*>(text->parentWidget());
      QVERIFY2(page, c.dialog);
      QVERIFY2(text->lineWrapMode() == QPlainTextEdit::NoWrap, c.dialog);
      QVERIFY2(text->font() == a.gui.app->fixed_font(), c.dialog);
      // Eighty 'm' characters in the field's font give the width that 80 columns need. With a
      // fixed font every character is that wide.
      const int columns80 = QFontMetrics(text->font()).horizontalAdvance(QString(80, QLatin1Char('m')));
      opened.dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(opened.dialog.get()));
      // The viewport is measured only after the dialog is shown, since its final width is known
      // only once it is laid out.
      QVERIFY2(text->viewport()->width() >= columns80, c.dialog);

      // A line longer than the field scrolls sideways instead of wrapping.
      text->setPlainText("A short line.\n" + QString(120, QLatin1Char('x')) + "\nThe end.");
      // Processing events lets the scroll bar catch up with the new text before its maximum is
      // read.
      QCoreApplication::processEvents();
      QVERIFY2(text->horizontalScrollBar()->maximum() > 0, c.dialog);
      // Three lines means the 120-character line was not broken into several.
      QVERIFY2(text->document()->lineCount() == 3, c.dialog);

      QTextCursor cursor = text->textCursor();
      // Block 1 is the second line; position 10 within it is shown 1-based as Column 11.
      cursor.setPosition(text->document()->findBlockByNumber(1).position() + 10);
      text->setTextCursor(cursor);
      QVERIFY2(page->cursor_position()->text() == QStringLiteral("Line 2, Column 11"), c.dialog);
      text->moveCursor(QTextCursor::End);
      QVERIFY2(page->cursor_position()->text() == QStringLiteral("Line 3, Column 9"), c.dialog);
      opened.dialog->reject();
    }
  }

  // The one-line long descriptions a room shows of a mobile or object.
  void long_description_lines_show_80_fixed_columns() {
    RoomArea a;
    TMobDialog mobile(*a.gui.app, *a.doc, a.doc->mobiles[0], 0);
    TObjDialog object(*a.gui.app, *a.doc, a.doc->objects[0], 0);
    // The mobile's and object's one-line long descriptions get the same font and 80-column width
    // checks as the long texts.
    for (QLineEdit* line : {mobile.long_description(), object.long_field()}) {
      QCOMPARE(line->font(), a.gui.app->fixed_font());
      line->window()->show();
      QVERIFY(QTest::qWaitForWindowExposed(line->window()));
      QVERIFY(line->width() >= QFontMetrics(line->font()).horizontalAdvance(QString(80, QLatin1Char('m'))));
      // Each window is hidden before the next is shown, so only one is on screen at a time.
      line->window()->hide();
    }
  }
};

QTEST_MAIN(TextPagesTest)
#include "text_pages_test.moc"
