#pragma once

namespace brg {

class TAreaDocument;

// Reads the document's file again, in the application's current dialect,
// into the same document object, so that its views stay open. The file is
// read into a separate document first: a file that no longer loads leaves
// the document as it was (the load report has been shown) and gives false.
// The records read replace all others (which stay alive, retired, for
// pointers still held), the undo history starts again, the document counts
// as unchanged and its views hear document_reloaded(). False at once in a
// dialect that cannot be read.
bool reload_document(TAreaDocument& doc);

}  // namespace brg
