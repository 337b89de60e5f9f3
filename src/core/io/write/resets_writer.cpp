#include <algorithm>
#include <unordered_map>
#include <vector>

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

// One reset line of the OLC form: if-flag 0, the numbers the server reads
// for the command, the comment after one blank.
void write_olc_reset_line(std::string& out, const TReset& reset) {
  if (reset.command == '*') {
    out += '*';
    out += reset.comment;
    out += kEol;
    return;
  }
  out += reset.command;
  out += " 0";
  std::vector<int32_t> numbers{reset.argument1, reset.argument2};
  switch (reset.command) {
    case 'G':
    case 'R':
    case 'C':
    case 'F':
      break;
    case 'M':
    case 'P':
      numbers.push_back(reset.argument3);
      numbers.push_back(reset.argument4 == -1 ? reset.argument2 : reset.argument4);
      break;
    default:
      numbers.push_back(reset.argument3);
      break;
  }
  for (int32_t number : numbers) {
    out += ' ';
    put_number(out, number);
  }
  put_line_comment(out, reset.comment, true, " ");
  out += kEol;
}

}  // namespace

// Resets in their list order, each 'M' followed by its equipment and
// inventory in the order they had in the list (the order they were read
// in, which the server keeps): the server gives a 'G' or 'E' to the mobile
// of the 'M' before it.
void write_olc_resets_section(WriteContext& ctx) {
  std::string& out = ctx.out;
  out += "#RESETS\r\n";
  std::unordered_map<const TReset*, size_t> position;
  size_t index = 0;
  for (const TReset& reset : ctx.doc.resets) position[&reset] = index++;
  for (const TReset& reset : ctx.doc.resets) {
    if (reset.is_dependent()) continue;
    write_olc_reset_line(out, reset);
    auto* group = dynamic_cast<const TMobReset*>(&reset);
    if (!group) continue;
    std::vector<const TReset*> dependents(group->equipment.begin(), group->equipment.end());
    dependents.insert(dependents.end(), group->inventory.begin(), group->inventory.end());
    std::stable_sort(dependents.begin(), dependents.end(), [&](const TReset* a, const TReset* b) {
      auto pa = position.find(a), pb = position.find(b);
      size_t ia = pa == position.end() ? index : pa->second, ib = pb == position.end() ? index : pb->second;
      return ia < ib;
    });
    for (const TReset* dependent : dependents) write_olc_reset_line(out, *dependent);
  }
  out += "S\r\n\r\n\r\n\r\n";
}

void write_reset(WriteContext& ctx, const TReset& reset) {
  // Dependents are written with the mobile they belong to; those that
  // belong to none are not written at all.
  if (reset.is_dependent()) return;
  spill_output(ctx);
  write_reset_line(ctx, reset);
}

void write_resets_section(WriteContext& ctx) {
  ctx.out += "#RESETS\r\n";
  for (const TReset& reset : ctx.doc.resets) write_reset(ctx, reset);
  ctx.out += "S\r\n\r\n\r\n";
}

}  // namespace brg
