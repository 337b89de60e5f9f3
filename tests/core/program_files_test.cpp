// MOBprogram files (Merc 2.2): the area keeps each file it read; an edit of
// a file's program reaches every mobile naming the file, and a save writes
// the file back, only when its programs changed, with its own backup.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/docops/edit_step.h"
#include "core/docops/program_ops.h"
#include "core/docops/record_ops.h"
#include "core/io/write/program_files_writer.h"
#include "core/model/area_document.h"
#include "read_fixture.h"

namespace brg {
namespace {

const std::string kGuardFile = ">greet_prog 100~\nsay Halt!\n~\n>rand_prog 5~\nyawn\n~\n|\n";

std::string mobile_text(int vnum, const char* name, const char* programs) {
  return "#" + std::to_string(vnum) + "\n" + name + "~\nthe " + name + "~\nA " + name +
         ".\n~\nBig.\n~\n1 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n" + programs;
}

// Two guards name the file: one inline, one from the #MOBPROGS section.
std::string area_text() {
  return kMercHeader + "#MOBILES\n" + mobile_text(3000, "guard", ">in_file_prog guard.prg~\n|\n") +
         mobile_text(3001, "sentry", "") + mobile_text(3002, "cook", ">greet_prog 100~\nbow\n~\n|\n") +
         "#0\n\n#MOBPROGS\nM 3001 guard.prg\nS\n\n#$\n";
}

struct FileArea : ReadFixture {
  FileArea() {
    files.write("guard.prg", kGuardFile);
    EXPECT_TRUE(open(area_text(), "guards.are")) << doc->load_report;
  }
  std::string program_file() const { return read_file(files.file("guard.prg")); }
  bool has_backup() const { return std::filesystem::exists(files.file("guard.prg.bak")) ||
                                   std::filesystem::exists(files.file("guard.bak")); }
};

}  // namespace

TEST(ProgramFilesTest, TheAreaKeepsEachFileItReadOnce) {
  FileArea f;
  ASSERT_EQ(f.doc->program_files.size(), 1u);
  const TProgramFile& file = f.doc->program_files[0];
  EXPECT_EQ(file.name, "guard.prg");
  EXPECT_EQ(file.path, f.files.file("guard.prg"));
  ASSERT_EQ(file.programs.size(), 2u);
  EXPECT_EQ(file.programs[1].trigger, "rand_prog");
  EXPECT_EQ(program_file_programs(*f.doc, file), file.programs);
  EXPECT_EQ(program_file_text(file, file.programs), kGuardFile);
  EXPECT_EQ(program_file_users(*f.doc, "guard.prg", 3000), std::vector<std::string>{f.doc->mobiles[1].describe()});
  EXPECT_TRUE(program_file_was_read(*f.doc, "guard.prg"));
  EXPECT_FALSE(program_file_was_read(*f.doc, "other.prg"));
}

TEST(ProgramFilesTest, AnEditReachesEveryMobileAndTheFileOnSave) {
  FileArea f;
  // An unchanged save leaves the program file alone.
  ASSERT_TRUE(f.doc->Commit(true));
  EXPECT_EQ(f.program_file(), kGuardFile);
  EXPECT_FALSE(f.has_backup());

  TMobile guard = f.doc->mobiles[0];
  guard.mobprogs[0].commands = "say Halt, $n!\n";
  {
    EditStep step(*f.doc, "Edit Mobile #3000");
    store_mobile(*f.doc, guard, 0);
    share_program_files(*f.doc, guard);
  }
  EXPECT_EQ(f.doc->mobiles[1].mobprogs[0].commands, "say Halt, $n!\n");
  EXPECT_EQ(f.doc->mobiles[2].mobprogs[0].commands, "bow\n");  // not from the file

  ASSERT_TRUE(f.doc->Commit(false));
  EXPECT_EQ(f.program_file(), ">greet_prog 100~\nsay Halt, $n!\n~\n>rand_prog 5~\nyawn\n~\n|\n");
  EXPECT_TRUE(f.has_backup());

  // One step takes both mobiles back; the next save writes the file again.
  f.doc->history().undo();
  EXPECT_EQ(f.doc->mobiles[0].mobprogs[0].commands, "say Halt!\n");
  EXPECT_EQ(f.doc->mobiles[1].mobprogs[0].commands, "say Halt!\n");
  ASSERT_TRUE(f.doc->Commit(false));
  EXPECT_EQ(f.program_file(), kGuardFile);

  // The file read back gives the mobiles the same programs.
  ReadFixture again;
  again.files.write("guard.prg", f.program_file());
  ASSERT_TRUE(again.open(area_text(), "guards.are"));
  EXPECT_EQ(again.doc->mobiles[1].mobprogs, f.doc->mobiles[1].mobprogs);
}

TEST(ProgramFilesTest, AFileThatCannotBeWrittenKeepsTheAreaUnsaved) {
  FileArea f;
  TMobile guard = f.doc->mobiles[0];
  guard.mobprogs[1].argument = "50";
  store_mobile(*f.doc, guard, 0);
  f.doc->program_files[0].path = f.files.file("no-such-folder/guard.prg");
  const std::string before = read_file(f.files.file("guards.are"));
  EXPECT_FALSE(f.doc->Commit(false));
  EXPECT_TRUE(f.doc->is_dirty());
  EXPECT_EQ(read_file(f.files.file("guards.are")), before);
  EXPECT_NE(f.app.ui.messages().back().find("could not be written"), std::string::npos);
}

}  // namespace brg
