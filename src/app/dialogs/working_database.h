#pragma once

#include <memory>

namespace brg {
class TObjTypeLibrary;
}

namespace brg::app {

class thornApp;

// A working copy of the application's flag and type database, for a
// dialog that may define flags or types. It starts unmarked, so that
// commit_database() knows whether anything was changed in it.
std::unique_ptr<TObjTypeLibrary> working_database(thornApp& app);

// Replaces the application's database by the copy, whole, when the copy
// was changed.
void commit_database(thornApp& app, const TObjTypeLibrary& copy);

}  // namespace brg::app
