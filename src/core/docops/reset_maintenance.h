#pragma once

#include <memory>

namespace brg {

class TAreaDocument;
class TReset;
class TMobReset;

// Resets live in two shapes at once: `resets` holds every reset in file
// order, and each mobile placement (an 'M' reset) lists its equipment and
// inventory, is held in `mob_resets` and is listed by the room it places
// its mobile in. These operations keep all of them, and the views, in step.

// Position -1 (any negative) appends a copy; any other position copies the
// values into the reset there when they differ. Returns the document's
// reset (nullptr for a position beyond the end).
TReset* store_reset(TAreaDocument& doc, const TReset& reset, long position);

// A placement with the default values and a limit of 1, owned by the caller.
std::unique_ptr<TMobReset> new_mob_reset(TAreaDocument& doc);

// Position -1 (any negative) adds a new placement at the end of `resets` as
// a "*" line, the 'M', its 'E' lines and its inventory lines, and to the
// room it names. Any other position replaces the placement there when it
// differs: its dependents in `resets` are replaced by the new ones, and it
// moves to the room its room argument now names. Returns the document's
// placement (nullptr for a position beyond the end).
TMobReset* store_mob_reset(TAreaDocument& doc, const TMobReset& mob_reset, long position);

// Removes the placement at a position of `mob_resets` with its equipment,
// inventory and what they contain from every list; the "*" line before it stays. False when there
// is no placement there.
bool delete_mob_reset(TAreaDocument& doc, long position);

// Removes one reset from `resets` by identity, marks the document changed
// and notifies "removed"; the reset stays alive until the document is
// destroyed. False when it is not in `resets`.
bool remove_reset(TAreaDocument& doc, const TReset* reset);

}  // namespace brg
