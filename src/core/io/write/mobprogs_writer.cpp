#include <algorithm>

#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {

// The area's programs in vnum order, "#vnum", the code and "~"; "#0" and one
// blank line close the section, also when it is empty.
void write_olc_mobprogs_section(WriteContext& ctx) {
  std::string& out = ctx.out;
  std::vector<const TMobProgCode*> programs;
  for (const TMobProgCode& program : ctx.doc.programs) programs.push_back(&program);
  std::stable_sort(programs.begin(), programs.end(),
                   [](const TMobProgCode* a, const TMobProgCode* b) { return a->vnum < b->vnum; });
  out += "#MOBPROGS\r\n";
  for (const TMobProgCode* program : programs) {
    out += '#';
    put_number(out, program->vnum);
    out += kEol;
    put_string(out, program->code);
  }
  out += "#0\r\n\r\n";
}

}  // namespace brg
