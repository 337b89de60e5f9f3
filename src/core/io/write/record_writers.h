#pragma once

#include <cstdint>
#include <string>

#include "core/io/write/output_sink.h"
#include "core/model/area_format.h"

namespace brg {

class TAreaDocument;
class TMobile;
class TObject;
class TRoom;
class TReset;
class TMobReset;
class TShopData;
class TLibrary;
class UserInteraction;

// What every section writer needs: where the text goes and the settings it
// is written with. Text is built in memory; a save gives a sink that takes
// it in pieces between records and puts it on disk.
struct WriteContext {
  TAreaDocument& doc;
  std::string& out;
  AreaFormat format;
  bool mobprogs;
  TLibrary& library;
  UserInteraction& ui;
  OutputSink* sink = nullptr;
};

// Called by the record writers before each record: the text so far is final.
inline void spill_output(WriteContext& ctx) {
  if (ctx.sink) ctx.sink->spill(ctx.out);
}

// Record writers, one entry each, in the layout of the context's dialect.
// Copy-to-clipboard uses the Merc-family forms whatever the dialect.
void write_mobile(WriteContext& ctx, TMobile& mobile);
void write_mobile_merc_family(WriteContext& ctx, TMobile& mobile);
void write_object(WriteContext& ctx, const TObject& object);
void write_object_merc_family(WriteContext& ctx, const TObject& object);

// How the Merc-family writers put an object value: Envy writes spell values
// as their names; every other value is the number numeric_value() gives.
bool value_written_as_text(const TLibrary& library, AreaFormat format, const TObject& object, int index);
int32_t numeric_value(const TLibrary& library, const TObject& object, int index);
void write_room(WriteContext& ctx, TRoom& room);
void write_room_merc_family(WriteContext& ctx, TRoom& room);
void write_shop(WriteContext& ctx, const TShopData& shop);
// A reset by the top-level rule: dependents of a mobile give nothing here;
// an 'M' reset is followed by its equipment, then its inventory.
void write_reset(WriteContext& ctx, const TReset& reset);

}  // namespace brg
