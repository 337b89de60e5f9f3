/*
 * Answers the application services from fixed settings, building one flag library per area format
 * on its first request.
 */
#include "core/settings/headless_app.h"

namespace brg {

HeadlessApp::HeadlessApp(UserInteraction& user, AreaFormat format, std::string private_file_path, bool mobprogs)
    : user_(&user), format_(format), mobprogs_(mobprogs), private_file_(std::move(private_file_path)) {}

TLibrary& HeadlessApp::library() {
  // Slots are indexed by format, so a library made for an earlier format stays alive after
  // set_file_format.
  std::unique_ptr<TObjTypeLibrary>& slot = libraries_[static_cast<int>(format_)];
  if (!slot) slot = std::make_unique<TObjTypeLibrary>(database_name(format_), dialect(format_).database, private_file_);
  return *slot;
}

}  // namespace brg
