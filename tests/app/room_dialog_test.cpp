// The room and exit dialogs: their rules on the sample area as tables of
// scenarios, each ending with a save that our reader takes back without a
// repair question and with every door reset on a door; the widgets' part;
// and the corpus sweep.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "app/app/editor_registry.h"
#include "app/app/system_beep.h"
#include "app/app/thorn_app.h"
#include "app/dialogs/exit_dialog.h"
#include "app/dialogs/record_choice_model.h"
#include "app/dialogs/rom_room_dialog.h"
#include "app/dialogs/room_dialog.h"
#include "core/docops/record_ops.h"
#include "core/io/write/record_writers.h"
#include "core/io/write/section_writers.h"
#include "room_area_fixture.h"

#include "core/corpus_walk.h"

using namespace brg;
using namespace brg::app;

namespace {

using Questions = std::vector<std::string>;

// A named step run on a fresh copy of the sample area. The name only serves to label a failure.
struct Scenario {
  const char* name;
  std::function<void(RoomArea&)> run;
};

// These texts must match the question texts exactly as the scripted UI logs them.
const std::string kModify = "Modify reverse exit?";
const std::string kCreateReverse = "Create reverse Exit?";

// Every scenario opens its own copy of the sample, so no scenario sees another's changes. A
// QVERIFY that fails inside the lambda only leaves the lambda, so the failure is checked for here
// and reported under the scenario's name. The save-and-reopen faults are then joined with "; ",
// and the first failing scenario stops the run.
void run_scenarios(std::initializer_list<Scenario> scenarios) {
  for (const Scenario& s : scenarios) {
    RoomArea area;
    s.run(area);
    if (QTest::currentTestFailed()) QFAIL(s.name);
    const QStringList faults = area.save_and_check();
    if (!faults.isEmpty()) QFAIL(qPrintable(QString(s.name) + ": " + faults.join("; ")));
  }
}

}  // namespace

class RoomDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void exits_and_reverse_exits() {
    run_scenarios({
        {"Make north from a stored room, then Cancel",
         [](RoomArea& a) {
           // In create mode, a direction click followed by go makes a pending room. It has
           // position -1, gets vnum 9911, and has a south exit back to 9901.
           RoomEditModel m = a.model(9901);
           m.set_create_mode(true);
           m.click_direction(kNorth);
           QVERIFY(m.go());
           QCOMPARE(m.position(), -1L);
           QCOMPARE(m.working().vnum, int16_t(9911));
           QCOMPARE(m.working().exits[kSouth].to_vnum, int16_t(9901));
           // Adding is disabled while the room shown is pending and not yet stored.
           QVERIFY(!m.adds_enabled());
           // Cancel drops the pending room completely: there are still ten rooms, 9901 gains no
           // north exit, and the settings no longer hold a pending room.
           m.cancel();
           QCOMPARE(a.doc->rooms.size(), size_t(10));
           QVERIFY(!a.room(9901).has_exit(kNorth));
           QVERIFY(!a.gui.app->settings().pending_new_room());
         }},
        {"Make north, then OK stores both sides",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9901);
           m.set_create_mode(true);
           m.click_direction(kNorth);
           QVERIFY(m.go());
           QVERIFY(m.ok());
           QCOMPARE(a.doc->rooms.size(), size_t(11));
           QCOMPARE(a.room(9901).exits[kNorth].to_vnum, int16_t(9911));
           QCOMPARE(a.room(9911).exits[kSouth].to_vnum, int16_t(9901));
         }},
        {"A new exit's reverse exit is created on OK",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9904);
           // The exit dialog is answered with destination 9910, which makes set_exit ask whether
           // to create the reverse exit.
           m.sub_dialogs.exit = exit_choice(9910);
           m.set_create_mode(true);
           m.click_direction(kNorth);
           a.gui.ui.answers = {Answer::Yes};
           QVERIFY(m.set_exit());
           QCOMPARE(a.gui.ui.questions(), Questions{kCreateReverse});
           // The reverse exit is only held until OK, so the far room has no south exit yet. After
           // OK, its to_room points at the stored room object.
           QVERIFY(!a.room(9910).has_exit(kSouth));
           QVERIFY(m.ok());
           QCOMPARE(a.room(9904).exits[kNorth].to_vnum, int16_t(9910));
           QCOMPARE(a.room(9910).exits[kSouth].to_vnum, int16_t(9904));
           QCOMPARE(a.room(9910).exits[kSouth].to_room, &a.room(9904));
         }},
        {"Modify reverse exit is asked once, then again",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9903);
           // Leaving a direction whose door has changed asks "Modify reverse exit?". Moving from
           // north to east asks once. Coming back, ticking pick-proof and leaving again asks a
           // second time. Both sides end with the door and pick-proof flags.
           a.gui.ui.answers = {Answer::Yes, Answer::Yes};
           m.click_direction(kNorth);
           m.click_door(true);
           m.click_direction(kEast);
           m.click_direction(kNorth);
           m.boxes.pick_proof = true;
           m.click_direction(kEast);
           QCOMPARE(a.gui.ui.questions(), (Questions{kModify, kModify}));
           QVERIFY(m.ok());
           QCOMPARE(a.room(9902).exits[kSouth].exit_flags, int16_t(kExitDoor | kExitPickProof));
           QCOMPARE(a.room(9903).exits[kNorth].exit_flags, int16_t(kExitDoor | kExitPickProof));
         }},
        {"Delete reverse exit: Yes removes both sides",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9909);
           m.click_direction(kSouth);
           a.gui.ui.answers = {Answer::Yes};
           QVERIFY(m.delete_exit());
           // The question names the room on the other side as "#vnum: name".
           QCOMPARE(a.gui.ui.questions(), Questions{"Delete reverse exit at #9910: The Far Bank?"});
           QVERIFY(m.ok());
           QVERIFY(!a.room(9909).has_exit(kSouth));
           QVERIFY(!a.room(9910).has_exit(kNorth));
         }},
        {"Delete reverse exit: No keeps the other side",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9909);
           m.click_direction(kSouth);
           a.gui.ui.answers = {Answer::No};
           QVERIFY(m.delete_exit());
           QVERIFY(m.ok());
           QVERIFY(!a.room(9909).has_exit(kSouth));
           QVERIFY(a.room(9910).has_exit(kNorth));
         }},
        {"Delete reverse exit: Cancel changes nothing",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9909);
           m.click_direction(kSouth);
           a.gui.ui.answers = {Answer::Cancel};
           // Cancel makes delete_exit fail. The working copy keeps the exit, and OK then stores
           // nothing, so the document stays clean.
           QVERIFY(!m.delete_exit());
           QVERIFY(m.working().has_exit(kSouth));
           QVERIFY(m.ok());
           QVERIFY(a.room(9909).has_exit(kSouth));
           QVERIFY(!a.doc->is_dirty());
         }},
        {"Deleting the other side twice before an apply is refused",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9909);
           // exit_choice() with no arguments keeps the shown destination. So the south exit is
           // made again toward the room whose side was just deleted, and a second delete of that
           // other side is refused with a message.
           m.sub_dialogs.exit = exit_choice();
           m.click_direction(kSouth);
           a.gui.ui.answers = {Answer::Yes};
           QVERIFY(m.delete_exit());
           m.set_create_mode(true);
           m.click_direction(kSouth);
           QVERIFY(m.set_exit());
           QVERIFY(!m.delete_exit());
           QCOMPARE(a.gui.ui.messages().back(),
                    std::string("Sorry, I can't delete the other side for this direction again.  Please do it by hand"));
           QVERIFY(m.ok());
         }},
        {"Browsing from a new room appends it and shows the first room",
         [](RoomArea& a) {
           // A room made by new_room and shown at position -1 is appended when browsing away from
           // it, as vnum 9911. Browsing +1 from it wraps to position 0, room 9901, where adds are
           // enabled again.
           TRoom& fresh = new_room(*a.doc);
           RoomEditModel m(*a.doc, fresh, -1);
           QVERIFY(m.browse(+1));
           QCOMPARE(m.position(), 0L);
           QCOMPARE(m.working().vnum, int16_t(9901));
           QCOMPARE(a.doc->rooms.back().vnum, int16_t(9911));
           QVERIFY(m.adds_enabled());
         }},
    });
  }

  void door_resets() {
    run_scenarios({
        {"Closed on the north exit of Temple appends '; Temple Close North'",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9902);
           // The name is changed only in the working copy. The reset comment still uses "Temple",
           // so the comment is built from the working copy at OK.
           m.working().name = "Temple";
           m.click_direction(kNorth);
           m.click_door(true);
           // Door position 1 becomes argument3 1 and the word "Close" in the comment. No answers
           // are queued, so the question set_exit raises takes the scripted default.
           m.sub_dialogs.exit = exit_choice(0, 1);
           QVERIFY(m.set_exit());  // "Modify reverse exit?" is answered No
           QVERIFY(m.ok());
           const TReset* reset = a.find_reset('D', 9902, kNorth);
           QVERIFY(reset);
           QCOMPARE(reset->argument3, int16_t(1));
           QCOMPARE(reset->comment, std::string("; Temple Close North"));
           QCOMPARE(a.room(9902).exits[kNorth].door_reset, reset);
         }},
        {"A changed position changes the door reset in place",
         [](RoomArea& a) {
           // The sample already has a 'D' reset on 9906's east exit. The pointer is kept so the
           // test can check that the same reset object is changed, not replaced.
           const TReset* reset = a.find_reset('D', 9906, kEast);
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           m.sub_dialogs.exit = exit_choice(0, 0);
           QVERIFY(m.set_exit());
           QVERIFY(m.ok());
           QCOMPARE(a.find_reset('D', 9906, kEast), reset);
           QCOMPARE(reset->argument3, int16_t(0));
           QCOMPARE(reset->comment, std::string("; The River Lane Open East"));
         }},
        {"Don't Set keeps the reset and takes the state back from it",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           // The scenario calls position 3 "Don't Set". It leaves the reset in place with a
           // message, sets door_state back to the reset's 2, and keeps both 'D' resets.
           m.sub_dialogs.exit = exit_choice(0, 3);
           QVERIFY(m.set_exit());
           QVERIFY(m.ok());
           QCOMPARE(a.gui.ui.messages().back(), std::string("Sorry, deleting resets is out of order"));
           QCOMPARE(a.room(9906).exits[kEast].door_state, 2);
           QCOMPARE(a.count('D'), 2);
         }},
        {"Deleting an exit with a door reset removes the reset",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           // No keeps 9907's west side and its reset. Only the reset on 9906's east door is
           // removed, and a message names the room and direction.
           a.gui.ui.answers = {Answer::No};  // keep the ferry house's side
           QVERIFY(m.delete_exit());
           QVERIFY(m.ok());
           QVERIFY(!a.find_reset('D', 9906, kEast));
           QVERIFY(a.find_reset('D', 9907, kWest));
           QVERIFY(!a.room(9906).exits[kEast].door_reset);
           QCOMPARE(a.gui.ui.messages().back(),
                    std::string("#9906: The River Lane: the 'D' reset of the East door is deleted along with the door."));
         }},
        {"Unticking Door removes the door resets of both sides",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           // Unticking Door takes effect when the direction is left, which asks "Modify reverse
           // exit?". Yes clears the far side's flags and removes both 'D' resets, with one message
           // for each side.
           m.click_door(false);
           a.gui.ui.answers = {Answer::Yes};
           m.click_direction(kNorth);
           QCOMPARE(a.gui.ui.questions(), Questions{kModify});
           QVERIFY(m.ok());
           QCOMPARE(a.count('D'), 0);
           QCOMPARE(a.room(9907).exits[kWest].exit_flags, int16_t(0));
           QCOMPARE(a.gui.ui.messages().size(), size_t(2));
         }},
        {"Deleting the reverse exit removes its door reset",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           a.gui.ui.answers = {Answer::Yes};
           QVERIFY(m.delete_exit());
           QVERIFY(m.ok());
           QCOMPARE(a.count('D'), 0);
           QVERIFY(!a.room(9907).has_exit(kWest));
         }},
        {"A reverse exit made with Closed is closed from both sides",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9904);
           m.set_create_mode(true);
           m.click_direction(kNorth);
           // The first Yes answers the create question and the second answers the modify question.
           // The two questions are told apart by their dialog kinds, YesNoCancel and YesNo.
           a.gui.ui.answers = {Answer::Yes, Answer::Yes};
           m.sub_dialogs.exit = exit_choice(9910);
           QVERIFY(m.set_exit());
           m.click_door(true);
           m.sub_dialogs.exit = exit_choice(0, 1);
           QVERIFY(m.set_exit());
           QCOMPARE(a.gui.ui.texts(ScriptedUi::Kind::YesNoCancel), Questions{kCreateReverse});
           QCOMPARE(a.gui.ui.texts(ScriptedUi::Kind::YesNo), Questions{kModify});
           // Going north out of create mode moves to 9910. The reverse exit, still pending there,
           // already shows as a closed door with its own reset, and OK stores resets on both
           // sides.
           m.set_create_mode(false);
           QVERIFY(m.go());
           QCOMPARE(m.working().vnum, int16_t(9910));
           QVERIFY(m.working().exits[kSouth].is_door());
           QVERIFY(m.working().exits[kSouth].door_reset);
           QCOMPARE(m.working().exits[kSouth].door_state, 1);
           QVERIFY(m.ok());
           QVERIFY(a.find_reset('D', 9904, kNorth));
           QVERIFY(a.find_reset('D', 9910, kSouth));
           QCOMPARE(a.find_reset('D', 9910, kSouth)->argument3, int16_t(1));
         }},
        {"Locking a door with Modify reverse exit locks the far side with the same key",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9903);
           m.click_direction(kNorth);
           m.click_door(true);
           a.gui.ui.answers = {Answer::Yes};
           // This answer keeps the destination and sets key 9903, keyword "gate" and the locked
           // position.
           m.sub_dialogs.exit = [](ExitEditModel& exit) {
             return exit.accept(exit.shown_room(), 9903, "gate", "", kDoorLocked);
           };
           QVERIFY(m.set_exit());
           QCOMPARE(a.gui.ui.questions(), Questions{kModify});
           QVERIFY(m.ok());
           // With Yes, the far side gets only the door flag, the same key, and a new 'D' reset in
           // the locked state. That reset's comment is built from the far room's name and the word
           // "South".
           const TExit& far = a.room(9902).exits[kSouth];
           QCOMPARE(far.exit_flags, int16_t(kExitDoor));
           QCOMPARE(far.key, int16_t(9903));
           QVERIFY(far.door_reset);
           QCOMPARE(far.door_reset, a.find_reset('D', 9902, kSouth));
           QCOMPARE(far.door_reset->argument3, int16_t(kDoorLocked));
           QCOMPARE(far.door_reset->comment, std::string("; The Bramble Gate Lock South"));
           QCOMPARE(a.find_reset('D', 9903, kNorth)->argument3, int16_t(kDoorLocked));
         }},
        {"No to Modify reverse exit leaves the far side open and keyless",
         [](RoomArea& a) {
           RoomEditModel m = a.model(9903);
           m.click_direction(kNorth);
           m.click_door(true);
           // With no answer queued, the modify question is declined. The far side keeps no flags,
           // no key (-1) and no reset.
           m.sub_dialogs.exit = [](ExitEditModel& exit) {
             return exit.accept(exit.shown_room(), 9903, "gate", "", kDoorLocked);
           };
           QVERIFY(m.set_exit());
           QVERIFY(m.ok());
           QCOMPARE(a.room(9902).exits[kSouth].exit_flags, int16_t(0));
           QCOMPARE(a.room(9902).exits[kSouth].key, int16_t(-1));
           QVERIFY(!a.find_reset('D', 9902, kSouth));
         }},
        {"A modified far side keeps its door reset and takes the new state",
         [](RoomArea& a) {
           // The far side's existing reset is kept by pointer so the test can check that it is
           // reused in place.
           const TReset* far_reset = a.find_reset('D', 9907, kWest);
           RoomEditModel m = a.model(9906);
           m.click_direction(kEast);
           m.boxes.pick_proof = true;
           a.gui.ui.answers = {Answer::Yes};
           m.sub_dialogs.exit = exit_choice(0, kDoorClosed);
           QVERIFY(m.set_exit());
           QVERIFY(m.ok());
           // Pick-proof and the closed state are copied to the far side, along with the key,
           // without adding a third 'D' reset.
           QCOMPARE(a.count('D'), 2);
           QCOMPARE(a.find_reset('D', 9907, kWest), far_reset);
           QCOMPARE(far_reset->argument3, int16_t(kDoorClosed));
           QCOMPARE(a.room(9907).exits[kWest].exit_flags, int16_t(kExitDoor | kExitPickProof));
           QCOMPARE(a.room(9907).exits[kWest].key, a.room(9906).exits[kEast].key);
         }},
        {"Deleting a room takes the door resets of the exits into it",
         [](RoomArea& a) {
           a.gui.ui.answers.push_back(Answer::Yes);  // what is placed in it goes too
           // Deleting room 9907 asks whether to remove what is placed in it, and the queued Yes
           // answers that. Both door resets on the exits between the lane and the ferry house go,
           // the lane loses its east exit, the chest's 'O' reset goes, and so does the 'P' reset
           // of what is in the chest.
           delete_record(*a.doc, kRooms, a.position(9907));
           QCOMPARE(a.count('D'), 0);
           QVERIFY(!a.room(9906).has_exit(kEast));
           QCOMPARE(a.count('O'), 1);  // the chest went with the ferry house
           QCOMPARE(a.count('P'), 0);  // and the cloak in it
         }},
    });
  }

  void door_boxes_follow_the_dialect() {
    // Each case gives which door boxes the dialect enables, and the flags expected when all four
    // boxes are ticked. Only the bits of enabled boxes end up in the exit.
    struct Case {
      AreaFormat format;
      bool bash_proof;
      bool no_pass;
      int16_t flags;  // with every box ticked
    };
    const Case cases[] = {
        {AreaFormat::Merc2, false, false, kExitDoor | kExitPickProof},
        {AreaFormat::Envy2, true, true, kExitDoor | kExitPickProof | kExitBashProof | kExitNoPass},
        {AreaFormat::ROM24, false, true, kExitDoor | kExitPickProof | kExitNoPass},
    };
    for (const Case& c : cases) {
      RoomArea a;
      a.gui.app->settings().set_file_format(c.format);
      RoomEditModel m = a.model(9906);
      m.click_direction(kEast);
      QCOMPARE(m.boxes.bash_proof_enabled, c.bash_proof);
      QCOMPARE(m.boxes.no_pass_enabled, c.no_pass);
      // The boxes are set directly on the model and applied when the direction is left. The No
      // answer declines the modify question for the far side.
      m.boxes = {true, true, true, true};
      a.gui.ui.answers = {Answer::No};  // leave the ferry house's side
      m.click_direction(kNorth);
      QCOMPARE(m.working().exits[kEast].exit_flags, c.flags);
    }
  }

  void randomize() {
    struct Case {
      const char* text;
      bool refused;
      int expected;  // argument 2 of the room's 'R' reset, -1 for none
    };
    // Texts below 0 or above 6 are refused with a message. "0" and "" make no 'R' reset, and 4 and
    // 6 become argument2 of a new 'R' reset.
    const Case cases[] = {{"-3", true, -1}, {"0", false, -1}, {"", false, -1},
                          {"4", false, 4},  {"6", false, 6},  {"7", true, -1}};
    for (const Case& c : cases) {
      RoomArea a;
      RoomEditModel m = a.model(9903);
      m.randomize_text = c.text;
      // ok() returns false exactly when the text is refused.
      QCOMPARE(m.ok(), !c.refused);
      const TReset* reset = a.doc->find_room(9903)->random_reset;
      QCOMPARE(reset ? reset->argument2 : -1, c.expected);
      if (c.refused) QCOMPARE(a.gui.ui.messages(), std::vector<std::string>{"Exit randomization limit is 6 (all exits)"});
      if (reset) QCOMPARE(reset->comment, std::string("; Randomize The Village Square"));
      QVERIFY2(a.save_and_check().isEmpty(), c.text);
    }
    // A later change changes the same reset in place; 0 does not delete it.
    RoomArea a;
    // A later model reads the limit back from the stored reset as "3". Changing it to 4 edits the
    // same reset. The comment keeps the room name it was made with, even after the stored room is
    // renamed.
    RoomEditModel m = a.model(9903);
    m.randomize_text = "3";
    QVERIFY(m.ok());
    const TReset* first = a.room(9903).random_reset;
    a.room(9903).name = "Renamed";
    RoomEditModel again = a.model(9903);
    QCOMPARE(again.randomize_text, std::string("3"));
    again.randomize_text = "4";
    QVERIFY(again.ok());
    QCOMPARE(a.room(9903).random_reset, first);
    QCOMPARE(first->argument2, int16_t(4));
    QCOMPARE(first->comment, std::string("; Randomize The Village Square"));
    RoomEditModel third = a.model(9903);
    // A limit of 0 on a room that has a reset does not delete the reset. It shows a message and
    // still leaves one 'R' reset.
    third.randomize_text = "0";
    QVERIFY(third.ok());
    QCOMPARE(a.gui.ui.messages().back(), std::string("Sorry, deleting exit randomization is out of order"));
    QCOMPARE(a.count('R'), 1);
    QVERIFY(a.save_and_check().isEmpty());
  }

  void objects_and_containers() {
    RoomArea a;
    RoomEditModel m = a.model(9907);
    int opened = 0;
    // The container hook receives the chest's object. It counts its calls, so the test can see
    // when opening is refused.
    m.sub_dialogs.container = [&](const TObject& container) {
      QCOMPARE(container.vnum, int16_t(9905));
      ++opened;
    };
    QCOMPARE(m.object_lines().size(), size_t(1));
    QVERIFY(m.is_container_line(0));
    m.open_container(0);
    QCOMPARE(opened, 1);

    // A second chest in the room: listed in the stored room at once, and
    // the container rule then refuses both lines.
    m.sub_dialogs.object_list = [] { return 9905; };
    const int beeps = beeps_sounded();
    // add_object returns the index of the new line, and the reset goes into the stored room at
    // once, with count 100 and a comment naming the object and the room.
    QCOMPARE(m.add_object(), 1);
    QCOMPARE(a.room(9907).room_obj_resets.size(), size_t(2));
    const TReset* added = a.room(9907).room_obj_resets.back();
    QCOMPARE(added->argument2, int16_t(100));
    QCOMPARE(added->comment, std::string("an oak chest to The Ferry House"));
    QVERIFY(m.is_container_line(1));
    // With two chests in the room, opening either one is refused: the hook is not called, one beep
    // sounds, and a message is shown.
    m.open_container(1);
    QCOMPARE(opened, 1);
    QCOMPARE(beeps_sounded(), beeps + 1);
    QVERIFY(a.gui.ui.messages().back().starts_with("A requirement of the server"));
    QVERIFY(m.ok());
    // Three 'O' resets remain because the sample has one more outside this room.
    QCOMPARE(a.count('O'), 3);
    QVERIFY(a.save_and_check().isEmpty());

    // A pending new room takes no resets.
    RoomEditModel fresh(*a.doc, new_room(*a.doc), -1);
    fresh.sub_dialogs.object_list = [] { return 9905; };
    // A pending room takes no object resets, so add_object returns -1 and the count stays at
    // three.
    QCOMPARE(fresh.add_object(), -1);
    QCOMPARE(a.count('O'), 3);
    fresh.cancel();
  }

  void extras_edit_the_working_copy() {
    RoomArea a;
    RoomEditModel m = a.model(9903);
    const int beeps = beeps_sounded();
    // Editing index -1 fails with a beep.
    QVERIFY(!m.edit_extra(-1));
    QCOMPARE(beeps_sounded(), beeps + 1);
    // The hook sets keyword "rim" on whichever extra it is given. Adding makes a second extra,
    // editing 0 renames the first, and deleting 0 leaves only the added one. The stored room keeps
    // its single extra until OK.
    m.sub_dialogs.extra = [](TExtraDescr& extra) {
      extra.keyword = "rim";
      return true;
    };
    QVERIFY(m.add_extra());
    QVERIFY(m.edit_extra(0));
    m.delete_extra(0);
    QCOMPARE(m.working().extra_descrs.size(), size_t(1));
    QCOMPARE(m.working().extra_descrs[0].keyword, std::string("rim"));
    QCOMPARE(a.room(9903).extra_descrs.size(), size_t(1));  // until OK
    QVERIFY(m.ok());
    QCOMPARE(a.room(9903).extra_descrs[0].keyword, std::string("rim"));
    QVERIFY(a.save_and_check().isEmpty());
  }

  void exit_dialog_rules() {
    RoomArea a;
    PendingReverseExits pending;
    TRoom& lane = a.room(9906);

    // An exit to another area and a key of no key object are kept.
    TExit far;
    far.to_vnum = 3001;
    far.key = 3050;
    {
      // The model edits the TExit it is given directly. Here the destination is in another area
      // and the key names no object, yet both are shown and kept, and nothing is logged.
      ExitEditModel exit(*a.doc, far, kUp, 9906, pending, lane);
      QCOMPARE(exit.shown_room(), 3001);
      QCOMPARE(exit.shown_key(), 3050);
      QVERIFY(exit.accept(exit.shown_room(), exit.shown_key(), "", "", -1));
      QCOMPARE(far.to_vnum, int16_t(3001));
      QCOMPARE(far.key, int16_t(3050));
      QVERIFY(a.gui.ui.log.empty());
    }
    // The dialog itself: OK unchanged keeps everything.
    {
      TExit before = far;
      ExitEditModel exit(*a.doc, far, kUp, 9906, pending, lane);
      TExitDialog dialog(*a.gui.app, exit);
      // Vnums with no record in the area are shown bare. The door position group is disabled
      // because this exit is not a door.
      QCOMPARE(dialog.room_list()->currentText(), QString("#3001"));
      QCOMPARE(dialog.key_list()->currentText(), QString("#3050"));
      QVERIFY(!dialog.door_position(0)->parentWidget()->isEnabled());
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(far.to_vnum, before.to_vnum);
      QCOMPARE(far.key, before.key);
      QCOMPARE(far.door_state, before.door_state);
      // Typing a room's line in full chooses it.
      ExitEditModel again(*a.doc, far, kUp, 9906, pending, lane);
      TExitDialog typed(*a.gui.app, again);
      make_searchable(typed.room_list());
      // Typing a line in full, exactly as listed, chooses that room. Because the new destination
      // has no way back, the dialog asks whether to create the reverse exit.
      typed.room_list()->setEditText("#9910: The Far Bank");
      a.gui.ui.answers = {Answer::No};  // no reverse exit
      typed.accept();
      QCOMPARE(far.to_vnum, int16_t(9910));
      QCOMPARE(a.gui.ui.questions(), Questions{kCreateReverse});
      a.gui.ui.log.clear();
    }
    // A destination of 0 shows "[none]" and is kept.
    far.to_vnum = 0;
    {
      ExitEditModel exit(*a.doc, far, kUp, 9906, pending, lane);
      // A destination of 0 shows as -1 ("[none]"), and accepting -1 leaves to_vnum at 0.
      QCOMPARE(exit.shown_room(), -1);
      QVERIFY(exit.accept(-1, -1, "", "", -1));
      QCOMPARE(far.to_vnum, int16_t(0));
    }
    // The door position comes from the state; none checked leaves it.
    TExit door = lane.exits[kEast];
    {
      ExitEditModel exit(*a.doc, door, kEast, 9906, pending, lane);
      // The initial position is taken from door_state 2. Accepting with -1, meaning no position
      // checked, leaves that state and the key unchanged.
      QCOMPARE(exit.initial_door_position(), 2);
      QVERIFY(exit.door_position_enabled());
      QVERIFY(exit.accept(exit.shown_room(), exit.shown_key(), door.keyword, door.description, -1));
      QCOMPARE(door.door_state, 2);
      QCOMPARE(door.key, int16_t(9903));
    }
    // Leaving a destination whose reverse exit leads back asks first;
    // Cancel keeps the dialog open with nothing changed.
    TExit north = lane.exits[kNorth];
    {
      ExitEditModel exit(*a.doc, north, kNorth, 9906, pending, lane);
      const int ferry = 9909;
      // The lane's north exit leads to 9903, and 9903 leads back. Moving the exit away first warns
      // that the other side stays connected. No returns false, so the dialog stays open and the
      // exit is unchanged.
      a.gui.ui.answers = {Answer::No};
      QVERIFY(!exit.accept(ferry, -1, "", "", -1));
      QCOMPARE(a.gui.ui.questions(), Questions{"The other side of this exit will *NOT* be disconnected."});
      QCOMPARE(north.to_vnum, int16_t(9903));
      // OK; the ferry's way south does not come back here.
      a.gui.ui.answers = {Answer::Yes, Answer::Yes};
      QVERIFY(exit.accept(ferry, -1, "", "", -1));
      QCOMPARE(a.gui.ui.questions().back(),
               std::string("The other side of this exit already has an exit coming back, and it doesn't come back here."));
      QCOMPARE(north.to_vnum, int16_t(9909));
      QVERIFY(!pending.room[kNorth]);
    }
  }

  void an_existing_exit_is_pointed_elsewhere() {
    RoomArea a;
    RoomEditModel m = a.model(9906);
    m.click_direction(kNorth);
    // Ticking Door makes set_exit ask about modifying the far side first. Once the exit leads
    // elsewhere, that door no longer follows to 9903.
    m.click_door(true);  // the far side is to follow, until the exit leads elsewhere
    bool enabled = false;
    // The exit dialog itself is run here. It records whether the room list is enabled for an
    // existing exit, and types a bare "#9908" as the new destination.
    m.sub_dialogs.exit = [&](ExitEditModel& exit) {
      TExitDialog dialog(*a.gui.app, exit);
      enabled = dialog.room_list()->isEnabled();
      make_searchable(dialog.room_list());
      dialog.room_list()->setEditText("#9908");
      dialog.accept();
      return dialog.result() == QDialog::Accepted;
    };
    // The square's way back stays as it was; the landing gets one.
    a.gui.ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    QVERIFY(m.set_exit());
    QVERIFY(enabled);
    // The questions come in order: modify the far side, the warning that the old side stays
    // connected, then creating the reverse exit at 9908.
    QCOMPARE(a.gui.ui.questions(),
             (Questions{kModify, "The other side of this exit will *NOT* be disconnected.", kCreateReverse}));
    QVERIFY(m.ok());
    QCOMPARE(a.room(9906).exits[kNorth].to_vnum, int16_t(9908));
    QCOMPARE(a.room(9908).exits[kSouth].to_vnum, int16_t(9906));
    QVERIFY(a.room(9908).exits[kSouth].is_door());
    // The square keeps its exit back to the lane, but without any door flags.
    QCOMPARE(a.room(9903).exits[kSouth].to_vnum, int16_t(9906));
    QCOMPARE(a.room(9903).exits[kSouth].exit_flags, int16_t(0));
    QVERIFY(a.save_and_check().isEmpty());
  }

  void invalid_new_room_vnum_is_refused() {
    RoomArea a;
    // Add from the list: the pending room's vnum is checked first.
    TRoom& fresh = new_room(*a.doc);
    // A pending room with vnum 0 is refused before the dialog shows. The refusal also clears the
    // pending room.
    fresh.vnum = 0;
    run_room_dialog(*a.gui.app, *a.doc, fresh, -1);
    QCOMPARE(a.gui.ui.messages(), std::vector<std::string>{"That is not a valid VNUM."});
    QVERIFY(!a.gui.app->settings().pending_new_room());
    // Make: the room left behind stays shown.
    a.doc->next_room_vnum = -5;
    RoomEditModel m = a.model(9901);
    m.set_create_mode(true);
    m.click_direction(kNorth);
    QVERIFY(!m.go());
    QCOMPARE(m.working().vnum, int16_t(9901));
    QCOMPARE(a.doc->rooms.size(), size_t(10));
    QCOMPARE(a.gui.ui.messages().back(), std::string("That is not a valid VNUM."));
  }

  void rom24_names_the_stock_servers_room_flags_unless_brg_ini_does() {
    // Each case gives the dialect, the flag's index among the named flags, the value stored in
    // brg.ini, and the label expected.
    const struct {
      AreaFormat format;
      int index;
      const char* stored;  // "" when brg.ini has no key
      const char* label;
    } cases[] = {
        {AreaFormat::ROM24, 0, "", "Gods Only"},
        {AreaFormat::ROM24, 1, "", "Heroes Only"},
        {AreaFormat::ROM24, 2, "", "Newbies Only"},
        {AreaFormat::ROM24, 3, "", "Law"},
        {AreaFormat::ROM24, 3, "262144", "Law"},  // an older brg.ini held the number itself
        {AreaFormat::ROM24, 1, "Arena", "Arena"},
        {AreaFormat::Envy2, 3, "", "262144"},
        {AreaFormat::Merc2, 0, "", "32768"},
        {AreaFormat::Merc2, 0, "Clan Hall", "Clan Hall"},
    };
    // A stored name always wins. A stored number, or no key at all, falls back to ROM24's own
    // names, while the other dialects show the number.
    for (const auto& c : cases)
      QCOMPARE(QString::fromStdString(RoomEditModel::named_flag_label(c.format, c.index, c.stored)),
               QString::fromLatin1(c.label));
  }

  void the_dialog_shows_and_applies_the_room() {
    RoomArea a("Mode=6\n");
    // The ini file is written and then reloaded so that the dialog built next picks up the custom
    // label. Flag boxes are looked up by their bit.
    a.gui.config.write("brg.ini", "[BRAMBLEGATE]\nRFlag65536=Arena\n");
    a.gui.app->settings().private_file().reload();
    TRoomDialog dialog(*a.gui.app, *a.doc, a.room(9906), a.position(9906));
    QCOMPARE(dialog.flag_box(0x10000)->text(), QString("Arena"));
    QCOMPARE(dialog.flag_box(0x8000)->text(), QString("Gods Only"));
    QCOMPARE(dialog.flag_box(0x40000)->text(), QString("Law"));
    QCOMPARE(dialog.flag_box(0x4000)->text(), QString("Imp Only"));
    QVERIFY(dialog.rom_button()->isEnabled());
    QVERIFY(!dialog.sector_button(8)->isEnabled());
    QVERIFY(dialog.sector_button(1)->isChecked());
    QVERIFY(dialog.direction_button(kNorth)->isChecked());
    QVERIFY(!dialog.direction_button(kWest)->isEnabled());
    QVERIFY(dialog.mobile_add_button()->isEnabled());

    // The Law box here and there edit the same bit.
    dialog.flag_box(0x40000)->setChecked(true);
    bool seen_law = false;
    dialog.model().sub_dialogs.rom_properties = [&](TRoom& copy) {
      seen_law = (copy.room_flags & 0x40000) != 0;
      copy.heal_rate = 150;
      return true;
    };
    dialog.rom_properties();
    QVERIFY(seen_law);
    QVERIFY(dialog.flag_box(0x40000)->isChecked());

    // On OK, '~' is stored as '-' and a tab as a space.
    dialog.name_field()->setText("Lane~of mud\tand");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(a.room(9906).name, std::string("Lane-of mud and"));
    QCOMPARE(a.room(9906).heal_rate, int16_t(150));
    QVERIFY(a.room(9906).room_flags & 0x40000);
    QVERIFY(a.save_and_check().isEmpty());
  }

  void a_refused_text_keeps_the_dialog_open() {
    RoomArea a;
    TRoomDialog dialog(*a.gui.app, *a.doc, a.room(9901), 0);
    // The dialog cannot store a name with a non-Latin-1 character. It stays open with a message,
    // so its result remains Rejected and the stored name is unchanged.
    dialog.name_field()->setText(QString::fromUtf8("Road \u263a"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(a.gui.ui.messages(), std::vector<std::string>{"Only Latin-1 characters can be stored in an area file."});
    QCOMPARE(a.room(9901).name, std::string("The North Road"));
    // A limit of 9 is refused the same way, after the name is fixed. Both refusals leave the
    // document clean.
    dialog.randomize_field()->setText("9");
    dialog.name_field()->setText("Road");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(a.gui.ui.messages().back(), std::string("Exit randomization limit is 6 (all exits)"));
    QVERIFY(!a.doc->is_dirty());
  }

  void edit_and_add_open_the_room_dialog() {
    RoomArea a;
    QVERIFY(a.gui.app->editors().has_editor(kRooms));
    // The dialog runs modally; the user answers it as soon as it shows.
    auto answer_with = [](bool ok) {
      QTimer::singleShot(0, [ok] {
        auto* dialog = qobject_cast<TRoomDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (ok)
          dialog->accept();
        else
          dialog->reject();
      });
    };
    answer_with(false);
    // Position -1 adds a room. Rejecting drops it, while accepting appends it as 9911. Position 2
    // edits an existing room, so the count stays at eleven.
    edit_record(*a.doc, a.gui.app->editors(), kRooms, -1);
    QCOMPARE(a.doc->rooms.size(), size_t(10));
    QVERIFY(!a.gui.app->settings().pending_new_room());
    answer_with(true);
    edit_record(*a.doc, a.gui.app->editors(), kRooms, -1);
    QCOMPARE(a.doc->rooms.size(), size_t(11));
    QCOMPARE(a.doc->rooms.back().vnum, int16_t(9911));
    answer_with(true);
    edit_record(*a.doc, a.gui.app->editors(), kRooms, 2);
    QCOMPARE(a.doc->rooms.size(), size_t(11));
    QVERIFY(a.save_and_check().isEmpty());
  }

  void corpus_sweep();
};

namespace {

// The stock areas of the servers, each set in its own dialect.
constexpr const char* kStockSets[] = {
    "rom24/genealogy-rom24b6", "rom24/rom24b6-romolc",  "rom23/rom23-mudomnibus",
    "merc2/genealogy-merc21",  "merc2/genealogy-merc20", "merc2/merc22-mobprogs",
    "envy1/genealogy-envy10",  "envy2/genealogy-envy20", "envy2/genealogy-envy22",
};

// Writes the whole area to a string in the given format, using the app's services, so two states
// of a document can be compared byte for byte.
std::string written(TAreaDocument& doc, AreaFormat format) {
  std::string text;
  AppServices& services = doc.app();
  WriteContext ctx{doc, text, format, services.mobprogs_enabled(), services.library(), services.ui()};
  write_area(ctx);
  return text;
}

}  // namespace

// Every room of every stock area through the room dialog (and ROM Room
// Properties where the dialect has it), OK'd unchanged: the area is not
// marked changed and saves to the same bytes. The dialog browses from room
// to room, which applies each room as OK does.
void RoomDialogTest::corpus_sweep() {
  // The sweep is skipped rather than failed when no corpus is present.
  if (!corpus_present()) QSKIP("no corpus");
  GuiApp gui;
  AppSettings& settings = gui.app->settings();
  QStringList faults;
  int rooms = 0;
  for (const char* set : kStockSets) {
    const std::string folder(set);
    // The dialect comes from the folder's prefix, and any other prefix falls through to Envy2.
    const auto format = format_from_short_name(folder.starts_with("rom24")   ? "ROM24"
                                               : folder.starts_with("rom23") ? "ROM23"
                                               : folder.starts_with("merc2") ? "Merc2"
                                               : folder.starts_with("envy1") ? "Envy1"
                                                                             : "Envy2");
    settings.set_file_format(*format);
    // Dialects that cannot be written are compared in ROM24 instead.
    const AreaFormat save_format = dialect(*format).writable ? *format : AreaFormat::ROM24;
    // ROM Room Properties is only opened where the dialect has ROM lock codes.
    const bool rom = dialect(*format).rom_lock_codes;
    for (const auto& file : corpus_area_files(set)) {
      TAreaDocument doc(settings);
      // Files that fail to open, or that have no rooms, are skipped.
      if (!doc.Open(file.string()) || doc.rooms.empty()) continue;
      const std::string name = corpus_name(file);
      const std::string before = written(doc, save_format);
      // Records the log size now, so that only messages raised by this file's dialogs count as
      // faults.
      const size_t said = gui.ui.log.size();
      TRoomDialog dialog(*gui.app, doc, doc.rooms[0], 0);
      dialog.model().sub_dialogs.rom_properties = [&](TRoom& copy) {
        TRomRoomDialog properties(*gui.app, copy);
        properties.accept();
        return properties.result() == QDialog::Accepted;
      };
      const size_t count = doc.rooms.size();
      // Browsing with next_room applies each room, and the last room is applied by accept. So
      // every room goes through the dialog exactly once.
      for (size_t i = 0; i < count; ++i) {
        if (rom) dialog.rom_properties();
        if (i + 1 < count)
          dialog.next_room();
        else
          dialog.accept();
      }
      rooms += int(count);
      // Only the latest logged message is reported for a file.
      if (gui.ui.log.size() != said) faults << QString::fromStdString(name + ": " + gui.ui.log.back().text);
      if (doc.is_dirty()) faults << QString::fromStdString(name + " marked changed");
      if (written(doc, save_format) != before) faults << QString::fromStdString(name + " saved differently");
    }
  }
  qInfo("%d rooms", rooms);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  // Requires more than 1000 rooms, so that a nearly empty corpus cannot pass the sweep.
  QVERIFY(rooms > 1000);
}

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(RoomDialogTest)
#include "room_dialog_test.moc"
