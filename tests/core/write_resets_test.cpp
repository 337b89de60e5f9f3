/*
 * Tests the section writers for resets, shops and #SPECIALS, plus write_area for a document that
 * only has reset groups. ResetBuilder repeats the reader's grouping: an 'M' reset opens a
 * TMobReset, later 'E' resets join its equipment, and 'G', 'C' and 'F' join its inventory. The
 * writer emits each 'M' followed by its equipment and then its inventory. It skips dependents that
 * have no group and writes the other resets in list order. Each section ends with its terminator
 * line and three CR LF.
 */
#include <gtest/gtest.h>

#include "write_fixture.h"

namespace brg {
namespace {

// Resets in file order, grouped as the resets reader groups them.
struct ResetBuilder {
  WriteFixture& f;
  // Null until the first 'M', so dependents added before it join no group and are never written.
  TMobReset* group = nullptr;

  // argument4 defaults to -1, which means the reset has no fourth argument.
  TReset& add(char command, int16_t a1, int16_t a2, int16_t a3 = 0, const char* comment = "", int16_t a4 = -1) {
    std::unique_ptr<TReset> reset;
    if (command == 'M') {
      auto mob = std::make_unique<TMobReset>(f.doc.get());
      // The group is listed in mob_resets by raw pointer, while doc->resets takes ownership
      // through the unique_ptr.
      group = mob.get();
      f.doc->mob_resets.append(group);
      reset = std::move(mob);
    } else {
      reset = std::make_unique<TReset>(f.doc.get(), command);
    }
    reset->argument1 = a1, reset->argument2 = a2, reset->argument3 = a3, reset->argument4 = a4;
    reset->comment = comment;
    TReset& added = f.doc->resets.append(std::move(reset));
    if (group && command == 'E') group->equipment.push_back(&added);
    if (group && (command == 'G' || command == 'C' || command == 'F')) group->inventory.push_back(&added);
    return added;
  }
};

// Writes the resets section through a fresh context and returns everything the fixture has
// collected so far.
std::string resets_text(WriteFixture& f) {
  auto ctx = f.ctx();
  write_resets_section(ctx);
  return f.out;
}

// The 'O' reset was added before the 'E' resets, but it is written after the whole 'M' group.
// Dependents are pulled in directly behind their 'M', and 'O' keeps its list position.
TEST(WriteResetsTest, EquipmentThenInventoryAfterEachMobile) {
  WriteFixture f(AreaFormat::Merc2);
  ResetBuilder b{f};
  b.add('G', 3011, 5);  // before any mobile: belongs to none, not written
  b.add('M', 3000, 1, 3001);
  b.add('G', 3012, 5, 9);  // a third argument is never written for 'G'
  b.add('O', 3020, 1, 3001);
  b.add('E', 3013, 100, 16);
  b.add('E', 3014, 100, 17);
  b.add('C', 2, 10);
  EXPECT_EQ(resets_text(f),
            "#RESETS\r\n"
            "M 1 3000 1 3001\r\n"
            "E 1 3013 100 16\r\n"
            "E 1 3014 100 17\r\n"
            "G 1 3012 5\r\n"
            "C 1 2 10\r\n"
            "O 1 3020 1 3001\r\n"
            "S\r\n\r\n\r\n");
}

// ROM 2.4 writes a fourth argument for 'M' and 'P' only. An 'M' with -1 gets its second argument,
// which gives "1". Envy writes three arguments for every reset.
TEST(WriteResetsTest, FourthArgumentInRom24Only) {
  for (AreaFormat format : {AreaFormat::ROM24, AreaFormat::Envy1}) {
    WriteFixture f(format);
    ResetBuilder b{f};
    b.add('M', 3000, 1, 3001);        // read in Merc 2.x: no fourth argument
    b.add('P', 3010, 2, 3020, "", 4);
    b.add('O', 3020, 1, 3001, "", 0);
    std::string expected = format == AreaFormat::ROM24
                               ? "M 1 3000 1 3001 1\r\nP 1 3010 2 3020 4\r\nO 1 3020 1 3001\r\n"
                               : "M 1 3000 1 3001\r\nP 1 3010 2 3020\r\nO 1 3020 1 3001\r\n";
    EXPECT_EQ(resets_text(f), "#RESETS\r\n" + expected + "S\r\n\r\n\r\n");
  }
}

// '*' lines print the comment right after the star. Other letters follow the line-comment rule.
// 'R' writes two arguments, and an unknown letter such as 'X' writes three.
TEST(WriteResetsTest, ArgumentsAndCommentsByLetter) {
  const struct {
    char command;
    int16_t a1, a2, a3;
    const char* comment;
    const char* line;
  } cases[] = {
      {'*', 0, 0, 0, " a comment line", "* a comment line"},
      {'*', 0, 0, 0, "* stars stay", "** stars stay"},
      {'D', 3001, 2, 1, "the gate", "D 1 3001 2 1\t\t\tthe gate"},
      {'R', 3001, 6, 9, "", "R 1 3001 6"},
      {'O', 3010, 0, 3001, " ; two blanks", "O 1 3010 0 3001  ; two blanks"},
      {'O', 3010, 0, 3001, "\t; a tab", "O 1 3010 0 3001\t; a tab"},
      {'X', 1, 2, 3, "", "X 1 1 2 3"},
  };
  for (const auto& c : cases) {
    WriteFixture f(AreaFormat::Merc2);
    ResetBuilder b{f};
    b.add(c.command, c.a1, c.a2, c.a3, c.comment);
    EXPECT_EQ(resets_text(f), std::string("#RESETS\r\n") + c.line + "\r\nS\r\n\r\n\r\n") << c.command;
  }
}

TEST(WriteResetsTest, DependentsGiveNothingOnTheirOwn) {
  WriteFixture f(AreaFormat::Merc2);
  ResetBuilder b{f};
  b.add('M', 3000, 1, 3001, " ; guard");
  TReset& worn = b.add('E', 3013, 100, 16);
  auto ctx = f.ctx();
  // A dependent gives no output by itself; it is written only through its 'M' reset.
  write_reset(ctx, worn);
  EXPECT_EQ(f.out, "");
  write_reset(ctx, f.doc->resets[0]);
  EXPECT_EQ(f.out, "M 1 3000 1 3001  ; guard\r\nE 1 3013 100 16\r\n");
}

// The orphan group owns no reset in doc->resets, yet its presence alone still makes the empty
// section get written.
TEST(WriteResetsTest, SectionWrittenWhenOnlyGroupsRemain) {
  WriteFixture f(AreaFormat::Merc2);
  f.doc->name = "Zone";
  TMobReset orphan(f.doc.get());
  f.doc->mob_resets.append(&orphan);
  auto ctx = f.ctx();
  write_area(ctx);
  EXPECT_EQ(f.out, "#AREA\tZone~\r\n\r\n\r\n#RESETS\r\nS\r\n\r\n\r\n#$\r\n");
  // Removes the pointer to the local orphan, which is destroyed before the fixture.
  f.doc->mob_resets.clear();
}

// The smith's untouched fields show the defaults written: buy types 0, profits 100/100 and hours 0
// to 23.
TEST(WriteShopsTest, ShopLines) {
  WriteFixture f(AreaFormat::Merc2);
  TShopData& baker = f.add(f.doc->shops);
  baker.keeper = 3001;
  baker.buy_types = {1, 2, 0, 0, 0};
  baker.profit_buy = 110;
  baker.profit_sell = 90;
  baker.open_hour = 6;
  baker.close_hour = 22;
  baker.shop_comment = "the baker";
  TShopData& smith = f.add(f.doc->shops);
  smith.keeper = 3002;
  smith.shop_comment = " ; the smith";
  auto ctx = f.ctx();
  write_shops_section(ctx);
  EXPECT_EQ(f.out,
            "#SHOPS\r\n"
            "3001 1 2 0 0 0 110 90 6 22\t\t\tthe baker\r\n"
            "3002 0 0 0 0 0 100 100 0 23  ; the smith\r\n"
            "0\r\n\r\n\r\n");
}

// Only mobiles with a procedure are listed. With no comment, the short description follows after
// three tabs. Unlike after a number, a comment that starts with a blank keeps a single blank.
TEST(WriteSpecialsTest, SpecialLines) {
  WriteFixture f(AreaFormat::Merc2);
  TMobile& mage = f.add(f.doc->mobiles, 3000);
  mage.spec_fun = "spec_cast_mage";
  mage.spec_comment = "\t; the wizard";
  TMobile& plain = f.add(f.doc->mobiles, 3001);
  plain.short_descr = "a plain mobile";
  TMobile& cleric = f.add(f.doc->mobiles, 3002);
  cleric.spec_fun = "spec_cast_cleric";
  cleric.short_descr = "the cleric";
  TMobile& thief = f.add(f.doc->mobiles, 3003);
  thief.spec_fun = "spec_thief";
  TMobile& fido = f.add(f.doc->mobiles, 3004);
  fido.spec_fun = "spec_fido";
  fido.spec_comment = " * a blank stays single";
  TMobile& guard = f.add(f.doc->mobiles, 3005);
  guard.spec_fun = "spec_guard";
  guard.spec_comment = "printable";
  auto ctx = f.ctx();
  write_specials_section(ctx);
  EXPECT_EQ(f.out,
            "#SPECIALS\r\n"
            "M  3000 spec_cast_mage\t; the wizard\r\n"
            "M  3002 spec_cast_cleric\t\t\tthe cleric\r\n"
            "M  3003 spec_thief\r\n"
            "M  3004 spec_fido * a blank stays single\r\n"
            "M  3005 spec_guard\t\t\tprintable\r\n"
            "S\r\n\r\n\r\n");
}

// With no procedure anywhere the section is left out entirely, even when a mobile has a comment.
TEST(WriteSpecialsTest, AbsentWithoutSpecialProcedures) {
  WriteFixture f(AreaFormat::Merc2);
  f.add(f.doc->mobiles, 3000).spec_comment = "no procedure";
  auto ctx = f.ctx();
  write_specials_section(ctx);
  EXPECT_EQ(f.out, "");
}

}  // namespace
}  // namespace brg
