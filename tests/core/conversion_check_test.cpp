// The conversion check and the adapt mode: one small area per finding class,
// converted for a server that lacks the feature.
#include <gtest/gtest.h>

#include <functional>

#include "core/flagdb/type_library.h"
#include "core/servers/conversion_check.h"
#include "core/servers/server_profile.h"
#include "support/test_app.h"

namespace brg {
namespace {

// Appends a mobile with the given vnum and a short description and returns the document's copy, so
// a case can set one more field on it.
TMobile& add_mobile(TAreaDocument& doc, int vnum) {
  auto mobile = std::make_unique<TMobile>(&doc);
  mobile->vnum = int16_t(vnum);
  mobile->short_descr = "a mobile";
  return doc.mobiles.append(std::move(mobile));
}

// Appends an object of the given item type and type name, leaving its values to the caller.
TObject& add_object(TAreaDocument& doc, int vnum, int type, const char* type_name) {
  auto object = std::make_unique<TObject>(&doc);
  object->vnum = int16_t(vnum);
  object->item_type = int16_t(type);
  object->type_name = type_name;
  return doc.objects.append(std::move(object));
}

// Appends a bare room with only its vnum set.
TRoom& add_room(TAreaDocument& doc, int vnum) {
  auto room = std::make_unique<TRoom>(&doc);
  room->vnum = int16_t(vnum);
  return doc.rooms.append(std::move(room));
}

// One finding class: a single record that the target server handles badly, what the check must
// report about it, and what adapting must do to it.
struct ClassCase {
  const char* name;
  // The key looked up with find_server_profile.
  const char* server;
  // The format the file is written in; it also sets the format of the TestApp whose library the
  // target uses.
  AreaFormat written;
  std::function<void(TAreaDocument&)> build;
  FindingClass kind;
  // How the named server treats the record when it is not adapted.
  ServerTakes takes;
  const char* message_part;  // in the finding
  const char* change_part;   // in the change adapting makes
  // Checks the document after adapting, which changes it in place.
  std::function<bool(const TAreaDocument&)> adapted;
};

// The flag-width case sets room flags 8 | 65536 = 65544; only the 65536 bit is lost, so adapting
// leaves 8. The spell-slot case puts 'general purpose' in value 1 of a potion. The check reports
// it as written as slot 205, and adapting writes slot 501 instead.
const ClassCase kCases[] = {
    {"special", "merc22", AreaFormat::Merc2,
     [](TAreaDocument& d) { add_mobile(d, 100).spec_fun = "spec_patrolman"; }, FindingClass::Special,
     ServerTakes::Refused, "spec_patrolman is not one of Merc 2.2's", "special procedure spec_patrolman dropped",
     [](const TAreaDocument& d) { return d.mobiles[0].spec_fun.empty(); }},
    {"spell slot", "merc21", AreaFormat::Merc2,
     [](TAreaDocument& d) { add_object(d, 200, 10, "potion").values = {"10", "general purpose", "0", "0", ""}; },
     FindingClass::Spell, ServerTakes::Aborts, "written as slot 205", "written as slot 501 ('general purpose')",
     [](const TAreaDocument& d) { return d.objects[0].values[1] == "501"; }},
    {"spell missing", "envy10", AreaFormat::Envy1,
     [](TAreaDocument& d) { add_object(d, 201, 2, "scroll").values = {"10", "calm", "", "", ""}; },
     FindingClass::Spell, ServerTakes::Dropped, "'calm' is unknown to EnvyMud 1.0", "'calm' made no spell",
     [](const TAreaDocument& d) { return d.objects[0].values[1].empty(); }},
    {"spell renamed", "envy10", AreaFormat::Envy1,
     [](TAreaDocument& d) { add_object(d, 202, 10, "potion").values = {"10", "protection evil", "", "", ""}; },
     FindingClass::Spell, ServerTakes::Dropped, "'protection evil' is unknown to EnvyMud 1.0",
     "written as 'protection'", [](const TAreaDocument& d) { return d.objects[0].values[1] == "protection"; }},
    {"mobprogs", "envy10", AreaFormat::Envy1,
     [](TAreaDocument& d) {
       TMobile& m = add_mobile(d, 101);
       TMobProgData prog(&d);
       prog.trigger = "greet_prog";
       prog.argument = "100";
       prog.commands = "say hello";
       // The program goes into the mobile's list by copy.
       m.mobprogs.push_back(prog);
     },
     FindingClass::MobProg, ServerTakes::Refused, "MOBprogram greet_prog 100: EnvyMud 1.0 reads none",
     "MOBprogram greet_prog 100 dropped",
     [](const TAreaDocument& d) { return d.mobiles[0].mobprogs.empty(); }},
    {"race for envy", "envy22", AreaFormat::Envy2,
     [](TAreaDocument& d) { add_mobile(d, 102).race_name = "centipede"; }, FindingClass::Race, ServerTakes::Logged,
     "race 'centipede' is not one of EnvyMud 2.2's; it becomes Human", "written as 'Human' (the server's default)",
     [](const TAreaDocument& d) { return d.mobiles[0].race_name == "Human"; }},
    {"race for rom", "rom24b6", AreaFormat::ROM24,
     [](TAreaDocument& d) { add_mobile(d, 103).race_name = "Mindflayer"; }, FindingClass::Race, ServerTakes::Silent,
     "it becomes unique", "written as 'unique'", [](const TAreaDocument& d) { return d.mobiles[0].race_name == "unique"; }},
    {"flag width", "merc22", AreaFormat::Merc2, [](TAreaDocument& d) { add_room(d, 300).room_flags = 8 | 65536; },
     FindingClass::FlagWidth, ServerTakes::Dropped, "room flags bits 65536 are lost", "room flags bits 65536 dropped",
     [](const TAreaDocument& d) { return d.rooms[0].room_flags == 8; }},
    {"word for rom", "rom24b6", AreaFormat::ROM24,
     [](TAreaDocument& d) { add_object(d, 203, 17, "drink").values = {"10", "10", "3", "0", "0"}; },
     FindingClass::ValueWord, ServerTakes::Silent, "v2 liquid '3' is not a ROM 2.4b6 word",
     "v2 liquid '3' written as 'ale'", [](const TAreaDocument& d) { return d.objects[0].values[2] == "ale"; }},
    {"number for merc", "merc22", AreaFormat::Merc2,
     [](TAreaDocument& d) { add_object(d, 204, 17, "drink").values = {"10", "10", "elvish wine", "0", ""}; },
     FindingClass::ValueWord, ServerTakes::Silent, "v2 'elvish wine' is a word where Merc 2.2 reads a number",
     "v2 'elvish wine' written as 0", [](const TAreaDocument& d) { return d.objects[0].values[2] == "0"; }},
    {"section", "envy22", AreaFormat::Envy2, [](TAreaDocument& d) { d.areadata_end = 1; }, FindingClass::Section,
     ServerTakes::Refused, "refuses the #AREADATA header section", "#AREADATA header written as #AREA",
     [](const TAreaDocument& d) { return d.areadata_end == 0; }},
};

// Each case builds its document in a fresh source app and targets a second app set to the written
// format. check_conversion must give exactly one finding of the expected class and handling,
// tagged with the file name. make_conversion_report with adapting on then changes the document
// itself, so the adapted check runs on the same doc. The report must hold one change and no
// findings left, and its text must show the class title and the change as file: record: message.
TEST(ConversionCheckTest, EachClassIsFoundThenAdapted) {
  for (const ClassCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TestApp source;
    TestApp written(c.written);
    auto doc = source.new_document();
    c.build(*doc);
    const std::vector<ConversionArea> areas{{"test.are", doc.get()}};
    // The target joins the server profile, the written format, a flag set true here, and the
    // written app's library.
    const ConversionTarget target{find_server_profile(c.server), c.written, true, &written.settings.library()};

    std::vector<ConversionFinding> findings = check_conversion(areas, target);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, c.kind);
    EXPECT_EQ(findings[0].takes, c.takes);
    EXPECT_EQ(findings[0].file, "test.are");
    EXPECT_NE(findings[0].message.find(c.message_part), std::string::npos) << findings[0].message;

    ConversionReport report = make_conversion_report(areas, target, true);
    ASSERT_EQ(report.changes.size(), 1u);
    EXPECT_NE(report.changes[0].message.find(c.change_part), std::string::npos) << report.changes[0].message;
    EXPECT_TRUE(c.adapted(*doc));
    EXPECT_TRUE(report.findings.empty()) << report.findings[0].message;
    const std::string text = conversion_report_text(report);
    EXPECT_NE(text.find(finding_class_title(c.kind)), std::string::npos);
    EXPECT_NE(text.find("test.are: " + report.changes[0].record + ": " + report.changes[0].message), std::string::npos)
        << text;
  }
}

// Records the Merc 2.2 target accepts give neither a finding nor a change: an uppercase SPEC_FIDO,
// the armor spell with '' in value 2, and room flag 32768, unlike the 65536 of the flag-width
// case.
TEST(ConversionCheckTest, WhatTheTargetTakesGivesNoFinding) {
  TestApp source;
  TestApp written(AreaFormat::Merc2);
  auto doc = source.new_document();
  add_mobile(*doc, 100).spec_fun = "SPEC_FIDO";
  add_object(*doc, 200, 10, "potion").values = {"10", "armor", "''", "0", ""};
  add_room(*doc, 300).room_flags = 32768;
  const std::vector<ConversionArea> areas{{"ok.are", doc.get()}};
  const ConversionTarget target{find_server_profile("merc22"), AreaFormat::Merc2, true, &written.settings.library()};
  EXPECT_TRUE(check_conversion(areas, target).empty());
  EXPECT_TRUE(adapt_conversion(areas, target).empty());
}

// Each distinct string is counted once with its stored bytes, a terminator and a 4-byte pointer.
// The area name 'Area' gives 4 + 1 + 4 = 9, and the room name gives 9 more. The second room's
// identical name adds nothing, for 18 in all.
TEST(ConversionCheckTest, StringSpaceCountsEachDistinctStringOnceAsTheServerStoresIt) {
  TestApp source;
  TestApp written(AreaFormat::Envy1);
  auto doc = source.new_document();
  doc->name = "Area";
  add_room(*doc, 300).name = "a\nb";  // "a\n\rb": 4 bytes, a terminator, a pointer
  add_room(*doc, 301).name = "a\nb";  // shared
  const std::vector<ConversionArea> areas{{"s.are", doc.get()}};
  const ConversionTarget target{find_server_profile("envy10"), AreaFormat::Envy1, true, &written.settings.library()};
  const StringSpace space = estimate_string_space(areas, target);
  EXPECT_EQ(space.used, (4 + 1 + 4) + (4 + 1 + 4));
  // The EnvyMud 1.0 limit is 1500000 less 4096; 18 bytes stays under it, so exceeded() is false.
  EXPECT_EQ(space.limit, 1500000 - 4096);
  EXPECT_FALSE(space.exceeded());
}

}  // namespace
}  // namespace brg
