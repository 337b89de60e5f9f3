#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/docops/paste.h"
#include "core/docops/record_ops.h"
#include "core/docops/reset_groups.h"
#include "core/io/write/section_writers.h"
#include "docops_fixture.h"

namespace brg {
namespace {

// Three rooms, with what a server loads into the middle one (a mobile that
// wears, carries and fills a sack, a chest with its contents, a locked door
// leading to it and its exit randomization) and a placement in each of the
// others.
class PlacedArea : public DocOpsTest {
 protected:
  PlacedArea() {
    TRoom& temple = add_room(3001, "Temple");
    add_room(3005, "Square");
    TRoom& hall = add_room(3010, "Hall");
    add_exit(temple, kSouth, 3005);
    add_exit(hall, kNorth, 3005);
    TMobReset& guard = add_placement(3000, 1, 3005);
    add_dependent(guard, 'E', 3020, 1, 16);
    add_dependent(guard, 'G', 3021, 1);
    add_reset('P', 3022, 1, 3021);
    add_reset('O', 3023, 1, 3005);
    add_reset('P', 3024, 1, 3023);
    temple.exits[kSouth].door_reset = &add_reset('D', 3001, kSouth, 2);
    temple.exits[kSouth].door_state = 2;
    add_reset('R', 3005, 4, 0);
    add_placement(3000, 1, 3001);
    add_reset('O', 3025, 1, 3010);
  }

  // The rooms the written #RESETS section names ('M' and 'O' by their third
  // argument, 'D' and 'R' by their first).
  std::set<int> rooms_named_by_written_resets() {
    std::string out;
    AppServices& services = app.settings;
    WriteContext ctx{*doc, out, services.file_format(), services.mobprogs_enabled(), services.library(), app.ui};
    write_area(ctx);
    std::set<int> named;
    std::istringstream lines(out.substr(out.find("#RESETS")));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty() && line[0] != 'S') {
      std::istringstream fields(line);
      char letter = 0;
      int if_flag = 0, a1 = 0, a2 = 0, a3 = 0;
      fields >> letter >> if_flag >> a1 >> a2 >> a3;
      if (letter == 'M' || letter == 'O') named.insert(a3);
      if (letter == 'D' || letter == 'R') named.insert(a1);
    }
    return named;
  }
};

constexpr const char* kEveryReset = "M E G P O P D R M O ";

struct AnswerCase {
  const char* name;
  Answer answer;
  size_t rooms;
  const char* resets;
  std::set<int> named;  // by the file written afterwards
};

class DeleteRoomAnswers : public PlacedArea, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DeleteRoomAnswers, DecideWhetherThePlacementsGoWithTheRoom) {
  const AnswerCase& c = GetParam();
  app.ui.answers.push_back(c.answer);
  ASSERT_EQ(resets_text(), kEveryReset);

  delete_record(*doc, kRooms, 1);

  EXPECT_EQ(app.ui.questions(),
            (std::vector<std::string>{
                "Room #3005 has 1 mobile and 1 object reset to it. Delete their placements with the room?"}));
  EXPECT_EQ(app.ui.log[0].kind, ScriptedUi::Kind::YesNoCancel);
  EXPECT_EQ(doc->rooms.size(), c.rooms);
  EXPECT_EQ(resets_text(), c.resets);
  EXPECT_EQ(doc->is_dirty(), c.answer != Answer::Cancel);
  EXPECT_EQ(doc->rooms[0].has_exit(kSouth), c.answer == Answer::Cancel);
  EXPECT_EQ(rooms_named_by_written_resets(), c.named);
  if (c.answer == Answer::Cancel) return;
  // One step takes it all back.
  ASSERT_TRUE(doc->history().undo());
  EXPECT_EQ(resets_text(), kEveryReset);
  EXPECT_EQ(doc->rooms.size(), 3u);
  EXPECT_EQ(doc->mob_resets.size(), 2u);
  EXPECT_TRUE(doc->rooms[0].has_exit(kSouth));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteRoomAnswers,
    ::testing::Values(AnswerCase{"Yes", Answer::Yes, 2, "M O ", {3001, 3010}},
                      // The placements stay, naming the room as the builder chose.
                      AnswerCase{"No", Answer::No, 2, "M E G P O P M O ", {3001, 3005, 3010}},
                      AnswerCase{"Cancel", Answer::Cancel, 3, kEveryReset, {3001, 3005, 3010}}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestionCase {
  long position;
  bool second;  // one more placement of the room's kind
  std::vector<std::string> questions;
};

class DeleteRoomQuestions : public PlacedArea, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(DeleteRoomQuestions, CountWhatIsPlaced) {
  const QuestionCase& c = GetParam();
  add_room(3050);
  if (c.second && c.position == 0) add_placement(3000, 2, 3001);
  if (c.second && c.position == 2) add_reset('O', 3026, 1, 3010);
  delete_record(*doc, kRooms, c.position);
  EXPECT_EQ(app.ui.questions(), c.questions);
  EXPECT_EQ(doc->rooms.size(), 3u);  // No keeps the placements but deletes the room
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DeleteRoomQuestions,
    ::testing::Values(
        QuestionCase{0, false, {"Room #3001 has 1 mobile reset to it. Delete their placements with the room?"}},
        QuestionCase{0, true, {"Room #3001 has 2 mobiles reset to it. Delete their placements with the room?"}},
        QuestionCase{2, false, {"Room #3010 has 1 object reset to it. Delete their placements with the room?"}},
        QuestionCase{2, true, {"Room #3010 has 2 objects reset to it. Delete their placements with the room?"}},
        QuestionCase{3, false, {}}));  // nothing placed: no question

using DeleteRoomTest = PlacedArea;

TEST_F(DeleteRoomTest, CutKeepsThePlacementsForThePaste) {
  cut_record(*doc, kRooms, 1);
  EXPECT_TRUE(app.ui.questions().empty());
  EXPECT_EQ(doc->rooms.size(), 2u);
  EXPECT_EQ(resets_text(), "M E G P O P M O ");
  EXPECT_EQ(app.clipboard.text.substr(0, 7), "#3005\r\n");
  // Pasted back, the room finds its vnum free and what is placed in it.
  ASSERT_TRUE(paste_record(*doc, kRooms).pasted);
  const TRoom* square = doc->find_room(3005);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->room_mob_resets, std::vector<TMobReset*>{&doc->mob_resets[0]});
  EXPECT_EQ(square->room_obj_resets, std::vector<TReset*>{&doc->resets[4]});
  for (int vnum : rooms_named_by_written_resets()) EXPECT_NE(doc->find_room(vnum), nullptr) << vnum;
}

// The Resets view's Delete, by the kind of the line deleted: the resets left
// (the list above is "M E G P O P D R M O") and whether it asked first.
struct ResetCase {
  const char* name;
  long position;
  Answer answer;
  const char* resets;
  size_t question_lines;  // 0: no question; else the reset lines it names
};

class DeleteResetTest : public PlacedArea, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(DeleteResetTest, TakesWhatDependsOnTheReset) {
  const ResetCase& c = GetParam();
  app.ui.answers.push_back(c.answer);
  const std::string question = delete_reset_question(*doc, c.position);

  delete_record(*doc, kResets, c.position);

  EXPECT_EQ(resets_text(), c.resets);
  if (c.question_lines == 0) {
    EXPECT_TRUE(app.ui.questions().empty());
  } else {
    ASSERT_EQ(app.ui.questions(), std::vector<std::string>{question});
    EXPECT_EQ(size_t(std::count(question.begin(), question.end(), '\n')), c.question_lines + 1) << question;
  }
  const bool deleted = c.resets != std::string(kEveryReset);
  EXPECT_EQ(doc->is_dirty(), deleted);
  // No line left points at what went.
  for (const TMobReset* placement : doc->mob_resets) {
    for (const TReset* dependent : placement->equipment) EXPECT_GE(doc->resets.position_of(dependent), 0);
    for (const TReset* dependent : placement->inventory) EXPECT_GE(doc->resets.position_of(dependent), 0);
  }
  const TRoom& temple = doc->rooms[0];
  EXPECT_TRUE(temple.has_exit(kSouth));  // a door reset goes, its exit stays
  if (const TReset* door = temple.exits[kSouth].door_reset) {
    EXPECT_GE(doc->resets.position_of(door), 0);
  }
  if (!deleted) return;
  ASSERT_EQ(doc->history().step_count(), 1u);
  ASSERT_TRUE(doc->history().undo());
  EXPECT_EQ(resets_text(), kEveryReset);
  EXPECT_EQ(doc->mob_resets.size(), 2u);
  EXPECT_EQ(doc->mob_resets[0].equipment.size() + doc->mob_resets[0].inventory.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DeleteResetTest,
    ::testing::Values(ResetCase{"MobileWithItsGroup", 0, Answer::Yes, "O P D R M O ", 4},
                      ResetCase{"MobileKeptOnNo", 0, Answer::No, kEveryReset, 4},
                      ResetCase{"WornObjectAlone", 1, Answer::No, "M G P O P D R M O ", 0},
                      ResetCase{"CarriedSackWithItsContents", 2, Answer::Yes, "M E O P D R M O ", 2},
                      ResetCase{"ObjectWithItsContents", 4, Answer::Yes, "M E G P D R M O ", 2},
                      ResetCase{"ObjectKeptOnNo", 4, Answer::No, kEveryReset, 2},
                      ResetCase{"PutObject", 5, Answer::No, "M E G P O D R M O ", 0},
                      ResetCase{"DoorKeepsTheExit", 6, Answer::No, "M E G P O P R M O ", 0},
                      ResetCase{"Randomize", 7, Answer::No, "M E G P O P D M O ", 0},
                      ResetCase{"ObjectWithoutContents", 9, Answer::No, "M E G P O P D R M ", 0}),
    [](const auto& info) { return std::string(info.param.name); });

using ResetLinksTest = PlacedArea;

TEST_F(ResetLinksTest, DoorAndRandomizeResetsLeaveTheirRoom) {
  TRoom& temple = doc->rooms[0];
  TRoom& square = doc->rooms[1];
  square.random_reset = &doc->resets[7];
  delete_record(*doc, kResets, 7);
  EXPECT_EQ(square.random_reset, nullptr);
  delete_record(*doc, kResets, 6);
  EXPECT_EQ(temple.exits[kSouth].door_reset, nullptr);
  EXPECT_EQ(temple.exits[kSouth].door_state, 3);
  EXPECT_TRUE(temple.has_exit(kSouth));
}

}  // namespace
}  // namespace brg
