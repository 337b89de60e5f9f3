#pragma once

#include <string>
#include <vector>

namespace brg {

class TAreaDocument;
class TReset;
class TMobReset;

// A reset rarely stands alone in a server's eyes: an 'M' brings the 'E' and
// 'G' lines that equip it, an 'O', 'E', 'G' or 'P' that loads a container
// brings the 'P' lines that fill it. Deleting one without the others leaves
// lines that name nothing the server loaded, so the delete operations take
// a reset together with what depends on it.

// The 'P' resets that fill what the lines up to `position` of `resets`
// loaded: the run of 'P' lines after it (comment lines may stand between),
// each taken when its container is one of `containers` or an object put by
// an earlier one taken. The run ends at the first other reset.
std::vector<TReset*> contents_following(const TAreaDocument& doc, long position, std::vector<int> containers);

// Everything that goes with a reset of `resets`, itself excluded: for a
// mobile placement its equipment, inventory and their contents; for an
// object placed, worn, carried or put, its contents.
std::vector<TReset*> resets_going_with(const TAreaDocument& doc, const TReset& reset);

// The mobile placement that equips or stocks a dependent reset, or nullptr.
TMobReset* placement_of(const TAreaDocument& doc, const TReset& dependent);

// Removes a reset of `resets` with everything that goes with it, without a
// question. A placement leaves `mob_resets` and its room; a dependent leaves
// its placement; a door reset leaves its exit (which stays, with no reset);
// a randomize reset leaves its room. False when it is not in `resets`.
bool remove_reset_group(TAreaDocument& doc, TReset& reset);

// The Delete of the Resets view: remove_reset_group in one step "Delete
// Reset". When the reset takes others with it the user is asked first, with
// a question naming them; No keeps everything. False when nothing was
// removed.
bool delete_reset(TAreaDocument& doc, long position);

// The question delete_reset asks, or "" when the reset goes alone.
std::string delete_reset_question(const TAreaDocument& doc, long position);

}  // namespace brg
