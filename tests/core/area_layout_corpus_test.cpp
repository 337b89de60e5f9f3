// Every area of the real-file corpus that opens lays out as a map: each
// room once, no two in a cell, every exit drawn (by its own line, by its
// pair's, or as an up/down marker on its room).

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <tuple>

#include "core/map/area_layout.h"
#include "core/map/map_scene.h"
#include "core/map/map_svg.h"
#include "core/model/area_document.h"
#include "core/settings/headless_app.h"
#include "corpus_walk.h"

namespace brg {
namespace {

// Checks one opened area: one laid room per document room with no shared cell, one laid exit per
// present exit, and every exit drawn on some level. An exit counts as drawn when a scene link
// names it or its pair (a pair index below zero means none). It also counts when it goes up or
// down and its room shows the matching marker.
void check_layout(const TAreaDocument& doc, const std::string& name) {
  const AreaLayout layout = lay_out_area(doc);
  ASSERT_EQ(layout.rooms.size(), doc.rooms.size()) << name;
  std::set<std::tuple<int, int, int>> cells;
  for (const LaidRoom& r : layout.rooms)
    EXPECT_TRUE(cells.insert({r.level, r.x, r.y}).second) << name << ": #" << r.vnum << " shares a cell";

  size_t exits = 0;
  for (const TRoom& room : doc.rooms)
    for (int d = 0; d < kDirectionCount; ++d) exits += room.has_exit(d);
  ASSERT_EQ(layout.exits.size(), exits) << name;

  std::vector<char> drawn(layout.exits.size(), 0);
  for (int level = layout.min_level; level <= layout.max_level; ++level) {
    const MapScene scene = map_scene(layout, level);
    for (const SceneLink& link : scene.links) {
      drawn[link.exit] = 1;
      if (layout.exits[link.exit].pair >= 0) drawn[layout.exits[link.exit].pair] = 1;
    }
    for (const SceneRoom& shown : scene.rooms)
      for (const LaidExit* e = layout.exits_begin(shown.room); e != layout.exits_end(shown.room); ++e) {
        // Up exits check the up marker; any other exit counts only if it goes down and the down
        // marker is set.
        const bool marked = e->direction == kUp ? shown.up : e->direction == kDown && shown.down;
        // The exit's index is its offset within layout.exits.
        if (marked) drawn[e - layout.exits.data()] = 1;
      }
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_TRUE(drawn[i]) << name << ": #" << layout.rooms[layout.exits[i].from].vnum << " "
                          << direction_name(layout.exits[i].direction) << " is not drawn";
  // Writing all levels as SVG must give some output.
  EXPECT_FALSE(map_svg_all_levels(layout, name).empty());
}

TEST(AreaLayoutCorpusTest, EveryOpenedAreaDrawsWithoutOverlap) {
  // Without the corpus the test is skipped, not failed.
  if (!corpus_present()) GTEST_SKIP() << "no corpus at " << corpus_root();
  for (const CorpusSet& set : kCorpusSets) {
    SilentUser user;
    HeadlessApp app(user, set.format, "/nonexistent-bramblegate-test/brg.ini");
    size_t areas = 0, rooms = 0;
    for (const auto& file : corpus_area_files(set.folder)) {
      TAreaDocument doc(app);
      // Files that fail to open are left out of the check and of the counts.
      if (!doc.Open(file.string())) continue;
      check_layout(doc, corpus_name(file));
      ++areas;
      rooms += doc.rooms.size();
    }
    std::cout << "[ map      ] " << set.folder << ": " << areas << " areas, " << rooms << " rooms laid out\n";
  }
}

}  // namespace
}  // namespace brg
