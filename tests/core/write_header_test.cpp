/*
 * Checks header and section text written per dialect. This covers the #AREADATA block and the
 * lines it leaves out, the ROM 2.4 #AREA block with file name and vnum range, and the one-line
 * #AREA of other dialects. It also covers the helps section, the Envy #RECALL section and the
 * empty Merc area, along with the name and range a new document gets.
 */
#include <gtest/gtest.h>

#include <optional>

#include "write_fixture.h"

namespace brg {
namespace {

// The block is the same in Merc 2, Envy 1 and ROM 2.4. In the Weather line only min_temp was set,
// so -200 leads and the other eight numbers are defaults.
TEST(WriteHeaderTest, AreaDataBlockInEveryDialect) {
  for (AreaFormat format : {AreaFormat::Merc2, AreaFormat::Envy1, AreaFormat::ROM24}) {
    WriteFixture f(format);
    f.doc->areadata_end = 1;
    f.doc->name = "{ 5 35} Builder  The Temple";
    f.doc->recall = 3001;
    f.doc->area_data.repop = "You hear bells.";
    f.doc->area_data.has_weather = 1;
    f.doc->area_data.min_temp = -200;
    f.doc->area_data.timezone = -5;
    f.doc->area_data.flags = -2;
    auto ctx = f.ctx();
    write_header(ctx);
    EXPECT_EQ(f.out,
              "#AREADATA\r\n"
              "Name { 5 35} Builder  The Temple~\r\n"
              "Repop\tYou hear bells.~\r\n"
              "Recall\t3001\r\n"
              "Weather\t-200 80 0 100 0 50 50 50 5\r\n"
              "Timezone\t-5\r\n"
              "Flags\t-2\r\n"
              "End\r\n\r\n");
  }
}

// With nothing set, Repop, Recall and Weather are omitted, while Timezone and Flags are written
// even at 0.
TEST(WriteHeaderTest, AreaDataLeavesOutWhatIsNotSet) {
  WriteFixture f(AreaFormat::Envy2);
  f.doc->areadata_end = 1;
  f.doc->name = "Plain";
  auto ctx = f.ctx();
  write_header(ctx);
  EXPECT_EQ(f.out, "#AREADATA\r\nName Plain~\r\nTimezone\t0\r\nFlags\t0\r\nEnd\r\n\r\n");
}

// The range runs from the first room rounded down to its hundred up to the last room's hundred
// plus 99. For rooms 3001..3050 that is 3000 3099. The rooms are taken in list order, so a last
// room of 2950 gives 3000 2999. No rooms gives "0 0", and a range set by the builder is written
// unchanged.
TEST(WriteHeaderTest, Rom24AreaBlockTakesItsRangeFromTheFirstAndLastRoom) {
  const struct {
    std::vector<int16_t> rooms;
    std::optional<AreaVnumRange> given;  // by the builder
    const char* range;
  } cases[] = {
      {{3001, 3020, 3050}, std::nullopt, "3000 3099"},
      {{3001, 3050, 2950}, std::nullopt, "3000 2999"},
      {{}, std::nullopt, "0 0"},
      {{3001, 3020}, AreaVnumRange{3001, 3199}, "3001 3199"},
      {{}, AreaVnumRange{9900, 9999}, "9900 9999"},
  };
  for (const auto& c : cases) {
    WriteFixture f(AreaFormat::ROM24);
    // The first line of the block is the last part of this path.
    f.doc->set_path("/srv/mud/area.d/midgaard.are");
    f.doc->name = "{ All } Diku    Midgaard";
    f.doc->short_name = "Midgaard";
    f.doc->vnum_range = c.given;
    for (int16_t vnum : c.rooms) f.add(f.doc->rooms, vnum);
    auto ctx = f.ctx();
    write_header(ctx);
    EXPECT_EQ(f.out, std::string("#AREA\r\nmidgaard.are~\r\nMidgaard~\r\n{ All } Diku    Midgaard~\r\n") + c.range +
                         "\r\n\r\n");
  }
}

// Open() with no path reads a first vnum from ui.inputs. 9900 gives 9900..9999, 32700 stops at
// 32767, and "0" leaves no range.
TEST(WriteHeaderTest, ANewAreaHasANameAndARangeOfItsOwn) {
  const struct {
    const char* entry;
    std::optional<AreaVnumRange> range;
  } cases[] = {
      {"9900", AreaVnumRange{9900, 9999}},
      {"32700", AreaVnumRange{32700, 32767}},
      {"0", std::nullopt},
  };
  for (const auto& c : cases) {
    TestApp app(AreaFormat::ROM24);
    auto doc = app.new_document();
    app.ui.inputs.push_back(std::string(c.entry));
    ASSERT_TRUE(doc->Open());
    EXPECT_EQ(doc->short_name, "New Area");
    EXPECT_EQ(doc->name, "{ 5 35} B.R.G.  Prototype for New Area");
    EXPECT_EQ(doc->vnum_range, c.range) << c.entry;
  }
}

TEST(WriteHeaderTest, OneLineAreaElsewhere) {
  WriteFixture f(AreaFormat::TFC1);
  f.doc->name = "{ 5 35} Somebody  Somewhere";
  auto ctx = f.ctx();
  write_header(ctx);
  EXPECT_EQ(f.out, "#AREA\t{ 5 35} Somebody  Somewhere~\r\n\r\n\r\n");
}

// Each help is written as level, keywords and "~", then its text and "~". An empty text leaves the
// "~" alone, and the section ends with "0 $~".
TEST(WriteHeaderTest, HelpsSectionWithAnEmptyText) {
  WriteFixture f(AreaFormat::Merc2);
  THelpData& score = f.add(f.doc->helps);
  score.help_level = 0;
  score.keywords = "SCORE";
  score.help_text = "Shows your score.\r\n";
  THelpData& empty = f.add(f.doc->helps);
  empty.help_level = -1;
  empty.keywords = "EMPTY";
  auto ctx = f.ctx();
  write_helps_section(ctx);
  EXPECT_EQ(f.out,
            "#HELPS\r\n"
            "0 SCORE~\r\nShows your score.\r\n~\r\n\r\n"
            "-1 EMPTY~\r\n~\r\n\r\n"
            "0 $~\r\n\r\n\r\n");
}

// #RECALL appears only for Envy 1 and Envy 2 when recall is not -1 and areadata_end is 0.
TEST(WriteHeaderTest, RecallSectionOnlyInEnvyWithoutAreaData) {
  const struct {
    AreaFormat format;
    int16_t recall;
    int areadata;
    bool written;
  } cases[] = {
      {AreaFormat::Envy1, 3001, 0, true},  {AreaFormat::Envy2, 3001, 0, true},
      {AreaFormat::Envy1, -1, 0, false},   {AreaFormat::Envy1, 3001, 1, false},
      {AreaFormat::Merc2, 3001, 0, false}, {AreaFormat::ROM24, 3001, 0, false},
  };
  for (const auto& c : cases) {
    WriteFixture f(c.format);
    f.doc->name = "Zone";
    f.doc->recall = c.recall;
    f.doc->areadata_end = c.areadata;
    auto ctx = f.ctx();
    write_area(ctx);
    EXPECT_EQ(f.out.find("#RECALL\r\n3001\r\n#$\r\n") != std::string::npos, c.written)
        << int(c.format) << " " << c.recall << " " << c.areadata << "\n"
        << f.out;
  }
}

TEST(WriteHeaderTest, AnEmptyMercAreaIsItsHeaderAndTheEnd) {
  WriteFixture f(AreaFormat::Merc2);
  f.doc->name = "Nothing";
  auto ctx = f.ctx();
  write_area(ctx);
  EXPECT_EQ(f.out, "#AREA\tNothing~\r\n\r\n\r\n#$\r\n");
}

}  // namespace
}  // namespace brg
