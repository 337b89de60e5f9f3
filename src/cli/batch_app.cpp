/*
 * Chooses the dialect a batch command reads and builds its headless application, using the profile
 * and private file in the editor's config folder.
 */
#include <string>

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/settings/app_settings.h"

namespace brg::cli {
namespace {

// The editor's current file format, from its profile.
AreaFormat default_dialect() {
  IniFile profile(path_in_folder(config_dir(), kProfileFileName));
  // A profile without a Mode entry reads as 0.
  return format_from_mode(profile.read_int(kProfileSection, "Mode", 0));
}

}  // namespace

HeadlessApp batch_app(UserInteraction& user, AreaFormat format, bool mobprogs) {
  return HeadlessApp(user, format, path_in_folder(config_dir(), kPrivateFileName), mobprogs);
}

AreaFormat reading_dialect(const std::optional<AreaFormat>& given) {
  AreaFormat format = given.value_or(default_dialect());
  // An unreadable dialect is a usage error, worded by whether it came from --dialect or from the
  // editor's profile.
  if (dialect(format).readable) return format;
  if (given) throw UsageError(std::string("--dialect: ") + dialect(format).display_name + " files cannot be read");
  throw UsageError(std::string("the editor's current file format, ") + dialect(format).display_name +
                   ", cannot be read: give --dialect");
}

}  // namespace brg::cli
