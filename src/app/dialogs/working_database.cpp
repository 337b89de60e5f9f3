/*
 * Gives a dialog its own copy of the application's flag and type database and later writes that
 * copy back whole. Both steps reach the shared database through shared_database().
 */
#include "app/dialogs/working_database.h"

#include "app/app/thorn_app.h"
#include "core/flagdb/type_library.h"
#include "core/settings/app_settings.h"

namespace brg::app {

namespace {

// dynamic_cast to a reference throws std::bad_cast when the settings' library is some other type.
TObjTypeLibrary& shared_database(thornApp& app) {
  // The settings hold the one implementation of the database.
  return dynamic_cast<TObjTypeLibrary&>(app.settings().library());
}

}  // namespace

std::unique_ptr<TObjTypeLibrary> working_database(thornApp& app) {
  auto copy = std::make_unique<TObjTypeLibrary>(shared_database(app));
  copy->modified = false;
  return copy;
}

void commit_database(thornApp& app, const TObjTypeLibrary& copy) {
  // An unchanged copy leaves the shared database untouched.
  if (!copy.modified) return;
  shared_database(app) = copy;
}

}  // namespace brg::app
