// A file changed by another program while it is open: a save asks before
// it overwrites, and a document can be read again in place.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/docops/reload.h"
#include "support/olc_lane.h"
#include "support/recording_observer.h"
#include "support/test_app.h"

namespace brg {
namespace {

constexpr const char* kArea = "#AREA\tHalls~\n\n#ROOMS\n#100\nA hall~\nStone.\n~\n0 0 1\nS\n#0\n\n#$\n";
constexpr const char* kTheirs =
    "#AREA\tHalls~\n\n#ROOMS\n#100\nA hall~\nStone.\n~\n0 0 1\nS\n#101\nTheir room~\nNew.\n~\n0 0 1\nS\n#0\n\n#$\n";

TEST(DiskChangesTest, SaveAsksBeforeOverwritingAnotherProgramsWrite) {
  struct Case {
    const char* what;
    const char* outside;  // what the other program leaves; null: nothing, "": deletes the file
    Answer answer;
    bool asked;
    bool saved;
  };
  const Case cases[] = {
      {"nobody else wrote", nullptr, Answer::No, false, true},
      {"another program wrote, keep theirs", kTheirs, Answer::No, true, false},
      {"another program wrote, overwrite", kTheirs, Answer::Yes, true, true},
      {"the file was deleted", "", Answer::No, false, true},
  };
  for (const Case& c : cases) {
    TestApp app;
    TempDir dir;
    const std::string path = dir.write("halls.are", kArea);
    auto doc = app.new_document();
    ASSERT_TRUE(doc->Open(path));
    doc->name = "Mine";
    doc->set_dirty();
    if (c.outside && *c.outside)
      dir.write("halls.are", c.outside);
    else if (c.outside)
      std::remove(path.c_str());
    app.ui.answers.push_back(c.answer);

    EXPECT_EQ(doc->Commit(), c.saved) << c.what;
    EXPECT_EQ(doc->is_dirty(), !c.saved) << c.what;
    const auto questions = app.ui.questions();
    ASSERT_EQ(questions.size(), c.asked ? 1u : 0u) << c.what;
    if (c.asked)
      EXPECT_EQ(questions[0], path + " was changed by another program since it was opened. Overwrite it?");
    const std::string now = read_file(path);
    EXPECT_EQ(now.find("Mine~") != std::string::npos, c.saved) << c.what;
    // Once written, the next save does not ask again.
    if (c.saved) {
      doc->set_dirty();
      EXPECT_TRUE(doc->Commit()) << c.what;
      EXPECT_EQ(app.ui.questions().size(), c.asked ? 1u : 0u) << c.what;
    }
  }
}

TEST(DiskChangesTest, ReloadReadsTheFileIntoTheSameDocument) {
  TestApp app;
  TempDir dir;
  const std::string path = dir.write("halls.are", kArea);
  auto doc = app.new_document();
  ASSERT_TRUE(doc->Open(path));
  const TRoom* before = &doc->rooms[0];
  doc->name = "Mine";
  doc->set_dirty();
  RecordingObserver view(*doc);

  dir.write("halls.are", kTheirs);
  ASSERT_TRUE(reload_document(*doc));
  EXPECT_EQ(doc->name, "Halls");
  ASSERT_EQ(doc->rooms.size(), 2u);
  EXPECT_EQ(doc->rooms[1].name, "Their room");
  EXPECT_EQ(doc->rooms[1].doc, doc.get());
  EXPECT_EQ(doc->find_room(101), &doc->rooms[1]);
  EXPECT_NE(&doc->rooms[0], before);
  EXPECT_EQ(before->name, "A hall");  // kept alive for pointers still held
  EXPECT_FALSE(doc->is_dirty());
  EXPECT_FALSE(doc->history().can_undo());
  EXPECT_FALSE(doc->file_changed_on_disk());
  EXPECT_EQ(view.events.size(), 1u);  // one revert-like notification

  // A file that no longer loads leaves the document as it was.
  dir.write("halls.are", "#ROOMS\n#100\nbroken");
  doc->set_dirty();
  EXPECT_FALSE(reload_document(*doc));
  EXPECT_EQ(doc->rooms.size(), 2u);
  EXPECT_TRUE(doc->is_dirty());
}

// The header, the range and the program records are read again too, not
// only the record lists.
TEST(DiskChangesTest, ReloadTakesTheOlcHeaderAndProgramsOfTheFile) {
  TestApp app(AreaFormat::ROM24);
  TempDir dir;
  const std::string path = dir.write("lane.are", kLaneOlc);
  auto doc = app.new_document();
  ASSERT_TRUE(doc->Open(path));
  const size_t programs = doc->programs.size();
  ASSERT_GT(programs, 0u);
  doc->olc.builders = "Mine";
  doc->programs.clear();
  doc->vnum_range = AreaVnumRange{1, 2};

  ASSERT_TRUE(reload_document(*doc));
  EXPECT_EQ(doc->olc.builders, "None");
  EXPECT_EQ(doc->programs.size(), programs);
  EXPECT_FALSE(doc->vnum_range);
}

}  // namespace
}  // namespace brg
