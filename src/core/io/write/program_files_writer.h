#pragma once

#include <string>
#include <vector>

#include "core/model/mobprog.h"

namespace brg {

class TAreaDocument;
class UserInteraction;

// The programs a MOBprogram file holds now: the first run of them in the
// first mobile that names it; none when no mobile names it any more.
std::vector<TMobProgData> program_file_programs(const TAreaDocument& doc, const TProgramFile& file);

// The file's text: '>' trigger argument~, the commands~, each program in
// turn, then '|', in the file's own line ends.
std::string program_file_text(const TProgramFile& file, const std::vector<TMobProgData>& programs);

// Writes back each program file of the area whose programs changed since it
// was read, in place of the old one with its own backup. False, after
// telling the user which file, when one could not be written.
bool write_program_files(TAreaDocument& doc, UserInteraction& ui);

}  // namespace brg
