#pragma once

namespace brg {

class TAreaDocument;
struct RecoveryEntry;

// Reads a recovery copy into a fresh document, in the application's current
// dialect (the caller sets it to the entry's first). The document is then
// bound to the original path, counts as changed, and a save writes there
// without asking about the file on disk, whose state the user was shown.
// False when the copy does not load (the load report has been shown).
bool restore_recovered(TAreaDocument& doc, const RecoveryEntry& entry);

}  // namespace brg
