#pragma once

#include <string>

namespace brg {

class TAreaDocument;

// What Paste did.
struct PasteResult {
  bool pasted = false;
  long position = -1;  // of the new record in the collection pasted into
  // For the status bar when the record's vnum was taken and it got the next
  // free one ("Vnum #3001 is taken: pasted as #3050"); empty otherwise.
  std::string note;
};

// Reads the clipboard's text (what Copy and Cut write) as a record of a
// collection and adds it to the document as one undoable step. A room,
// object or mobile whose vnum the document already uses gets the kind's
// next free vnum. Text that is not such a record is refused with a message
// and the document is left as it was. Helps cannot be pasted (Copy writes
// none).
PasteResult paste_record(TAreaDocument& doc, int collection);

}  // namespace brg
