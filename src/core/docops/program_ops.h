#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/olc_area.h"

namespace brg {

class TAreaDocument;
class TMobile;

// The program code records of the OLC form. Program vnums are one space for
// the whole world, so "in use" and "exists" look at every open area.

const TMobProgCode* find_program(const TAreaDocument& doc, int32_t vnum);
// Whether a program vnum is a code record of this area or of another open one.
bool program_exists_anywhere(const TAreaDocument& doc, int32_t vnum);

// "#3100: if rand 30": a line of the programs list (the first line of the
// code, blanks at its start kept out).
std::string program_line(const TMobProgCode& program);

// The mobiles of every open area with a trigger line naming the program,
// this area's first.
std::vector<const TMobile*> program_users(const TAreaDocument& doc, int32_t vnum);
int program_user_count(const TAreaDocument& doc, int32_t vnum);

// The first program vnum of the area's range that no open area uses, else
// the first above every program vnum in use; `taken` are vnums a caller
// holds but has not stored yet.
int32_t next_free_program_vnum(const TAreaDocument& doc, const std::vector<TMobProgCode>& taken = {});

// Puts the programs in the document in vnum order when they differ, as one
// undoable step named `step`; false when nothing changed.
bool store_programs(TAreaDocument& doc, std::vector<TMobProgCode> programs, const std::string& step);

// Adds an empty program at the next free vnum as one step; answers its vnum.
int32_t add_program(TAreaDocument& doc);
// Deletes a program as one step. One still named by trigger lines is
// deleted only when the user says so to a question naming the mobiles.
bool delete_program(TAreaDocument& doc, int32_t vnum);
// "#vnum", the code and "~", as the #MOBPROGS section holds it.
void copy_program(TAreaDocument& doc, int32_t vnum);
// Reads a program as Copy writes it from the clipboard and adds it, at the
// next free vnum when its own is taken; answers its vnum, 0 when the
// clipboard holds no program (the user is told). `note` says a new vnum.
int32_t paste_program(TAreaDocument& doc, std::string& note);

// Programs from files: a file's programs are the same for every mobile that
// names it. After `mobile` was stored, every other mobile of the area naming
// one of its files gets the file's programs as `mobile` now has them (each
// a stored record of the current step).
void share_program_files(TAreaDocument& doc, const TMobile& mobile);
// The other mobiles of the area that name the file: "#3001 the guard" each.
std::vector<std::string> program_file_users(const TAreaDocument& doc, const std::string& file, int except_vnum);
bool program_file_was_read(const TAreaDocument& doc, const std::string& file);

}  // namespace brg
