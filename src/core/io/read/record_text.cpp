#include "core/io/read/record_text.h"

#include "core/io/read/section_readers.h"

namespace brg {
namespace {

// The layout Copy wrote a record in: the Merc-family entry of the current
// dialect, which for the ROM dialects and Ogham is the Merc 2.x entry;
// resets keep the current dialect's fourth argument.
AreaFormat layout_of_copy(AreaFormat current, int collection) {
  if (collection == kResets || collection == kMobResets) return current;
  switch (current) {
    case AreaFormat::TFC1:
    case AreaFormat::Envy1:
    case AreaFormat::Envy2: return current;
    default: return AreaFormat::Merc2;
  }
}

// Every line of a reset text starts with a reset letter; anything else
// would make the reader ask whether to go on.
bool reset_lines(const std::string& text) {
  bool line_start = true;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      line_start = true;
      continue;
    }
    if (line_start && c != ' ' && c != '\t') {
      if (std::string_view("*MOPGEDRCF").find(c) == std::string_view::npos) return false;
      line_start = false;
    }
  }
  return true;
}

size_t records_read(const TAreaDocument& doc, int collection) {
  switch (collection) {
    case kMobiles: return doc.mobiles.size();
    case kObjects: return doc.objects.size();
    case kRooms: return doc.rooms.size();
    case kShops: return doc.shops.size();
    default: {
      // One top-level reset: a plain one, or a placement with its group.
      size_t top = 0;
      for (const TReset& reset : doc.resets)
        if (!reset.is_dependent()) ++top;
      size_t grouped = 0;
      for (const TMobReset* placement : doc.mob_resets)
        grouped += placement->equipment.size() + placement->inventory.size();
      const size_t dependents = doc.resets.size() - top;
      return dependents == grouped ? top : 0;
    }
  }
}

}  // namespace

std::unique_ptr<TAreaDocument> read_record_text(AppServices& app, int collection, const std::string& text,
                                                std::string& problem) {
  SectionReader* reader = nullptr;
  const char* end = "";
  switch (collection) {
    case kMobiles: reader = read_mobiles_section; end = "\r\n#0\r\n"; break;
    case kObjects: reader = read_objects_section; end = "\r\n#0\r\n"; break;
    case kRooms: reader = read_rooms_section; end = "\r\n#0\r\n"; break;
    case kShops: reader = read_shops_section; end = "\r\n0\r\n"; break;
    case kResets:
    case kMobResets: reader = read_resets_section; end = "\r\nS\r\n"; break;
    default: problem = "Records of this kind cannot be pasted."; return nullptr;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    problem = "The Clipboard holds no text.";
    return nullptr;
  }
  if ((collection == kResets || collection == kMobResets) && !reset_lines(text)) {
    problem = "The Clipboard does not hold a reset.";
    return nullptr;
  }

  auto doc = std::make_unique<TAreaDocument>(app);
  EditHistory::Pause reading(doc->history());
  doc->name = "Clipboard";
  doc->is_open = 1;
  TextStream in(text + end);
  LoadContext ctx{*doc, &in, app.file_format(), "."};
  try {
    reader(ctx, layout_of_copy(app.file_format(), collection));
  } catch (const LoadFailure& failure) {
    problem = failure.report();
    return nullptr;
  }
  // The whole text must have been the one record.
  const bool rest_blank = skip_blanks(in) == TextStream::kEof;
  if (!rest_blank || records_read(*doc, collection) != 1) {
    problem = "The Clipboard holds more than one record, or text after it.";
    return nullptr;
  }
  if (collection == kMobResets && doc->mob_resets.size() != 1) {
    problem = "The Clipboard does not hold a mobile reset.";
    return nullptr;
  }
  return doc;
}

}  // namespace brg
