#pragma once

namespace brg::app {

class thornApp;

// Registers the record dialogs with the application's editor registry, so
// that the list views, the map and the document's Edit run them.
void install_record_editors(thornApp& app);

}  // namespace brg::app
