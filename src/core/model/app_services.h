#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/io/line_ending.h"
#include "core/model/area_format.h"
#include "core/model/room.h"

namespace brg {

class TLibrary;
class UserInteraction;
class Clipboard;
class TAreaDocument;

// What a document needs from the application. The application owns these
// settings for the whole run; a document asks each time, so a change of
// dialect takes effect for the next read, write or edit.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual AreaFormat file_format() const = 0;
  virtual bool mobprogs_enabled() const = 0;
  virtual TLibrary& library() = 0;  // flag and type database of file_format()
  virtual UserInteraction& ui() = 0;
  virtual Clipboard& clipboard() = 0;
  // How many steps each document's undo history keeps.
  virtual int undo_limit() const { return 200; }
  // How the lines of a new area's file end.
  virtual LineEnding new_area_line_ending() const { return LineEnding::LF; }

  // Every area open in the application (an OLC area's vnum range must
  // overlap none of the others'); none where areas are handled one by one.
  virtual std::vector<const TAreaDocument*> open_areas() const { return {}; }

  // The stock server whose files are being read ("merc21"), when the user
  // named one: its skill table then gives the spell of each slot number.
  // Empty: the dialect's flag database alone decides.
  virtual std::string reading_server() const { return {}; }

  // The room most recently made by the new-room operation of any document;
  // storing a room at position -1 appends this very object and empties the
  // slot. A cancelled room dialog discards it.
  std::unique_ptr<TRoom>& pending_new_room() { return pending_new_room_; }

 private:
  std::unique_ptr<TRoom> pending_new_room_;
};

}  // namespace brg
