#include "core/io/write/output.h"
#include "core/io/write/section_writers.h"
#include "core/model/area_document.h"

namespace brg {
namespace {

// "{command} 1 a1 a2 ...": the if-flag is not kept and is always 1.
void put_arguments(std::string& out, const TReset& reset, int count) {
  out += reset.command;
  out += " 1";
  const int16_t args[] = {reset.argument1, reset.argument2, reset.argument3};
  for (int i = 0; i < count; ++i) {
    out += ' ';
    put_number(out, args[i]);
  }
}

// ROM 2.4 'M' and 'P' resets carry a fourth number; a reset read in another
// dialect has none and repeats its limit.
void put_argument4(WriteContext& ctx, const TReset& reset) {
  if (!dialect(ctx.format).reset_arg4) return;
  ctx.out += ' ';
  put_number(ctx.out, reset.argument4 == -1 ? reset.argument2 : reset.argument4);
}

void end_line(std::string& out, const TReset& reset) {
  put_line_comment(out, reset.comment, true);
  out += kEol;
}

// One reset by the reset rule; an 'M' reset brings its group along.
void write_reset_line(WriteContext& ctx, const TReset& reset) {
  std::string& out = ctx.out;
  switch (reset.command) {
    case '*':
      out += '*';
      out += reset.comment;
      out += kEol;
      return;
    case 'M': {
      put_arguments(out, reset, 3);
      put_argument4(ctx, reset);
      end_line(out, reset);
      if (auto* group = dynamic_cast<const TMobReset*>(&reset)) {
        for (const TReset* dependent : group->equipment) write_reset_line(ctx, *dependent);
        for (const TReset* dependent : group->inventory) write_reset_line(ctx, *dependent);
      }
      return;
    }
    case 'G':
    case 'C':
    case 'F':
    case 'R':
      put_arguments(out, reset, 2);
      end_line(out, reset);
      return;
    case 'P':
      put_arguments(out, reset, 3);
      put_argument4(ctx, reset);
      end_line(out, reset);
      return;
    default:
      put_arguments(out, reset, 3);
      end_line(out, reset);
      return;
  }
}

}  // namespace

void write_reset(WriteContext& ctx, const TReset& reset) {
  // Dependents are written with the mobile they belong to; those that
  // belong to none are not written at all.
  if (reset.is_dependent()) return;
  write_reset_line(ctx, reset);
}

void write_resets_section(WriteContext& ctx) {
  ctx.out += "#RESETS\r\n";
  for (const TReset& reset : ctx.doc.resets) write_reset(ctx, reset);
  ctx.out += "S\r\n\r\n\r\n";
}

}  // namespace brg
