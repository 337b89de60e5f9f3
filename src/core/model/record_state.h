#pragma once

#include <cstddef>
#include <memory>

namespace brg {

class TMercObj;

// A record's contents exactly as they stand, links included: the rooms'
// reset lists and exit destinations, a placement's dependents, a mobile's
// shop. The copy constructors of the records are made for dialogs and copy
// owned resets instead; these keep the very pointers, so that an earlier
// state can be put back into the record the rest of the document refers to.

// A saved copy of the record's contents (of its dynamic type).
std::unique_ptr<TMercObj> save_record_state(const TMercObj& record);
// Exchanges the contents of a record and a saved state of the same type.
void swap_record_state(TMercObj& record, TMercObj& saved);
// Whether the record holds exactly the saved contents.
bool same_record_state(const TMercObj& record, const TMercObj& saved);
// The heap bytes a saved state holds: the record and every block its
// texts and lists own.
size_t record_state_bytes(const TMercObj& saved);

}  // namespace brg
