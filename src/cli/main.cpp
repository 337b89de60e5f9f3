#include <iostream>

#include "cli/commands.h"
#include "core/settings/app_settings.h"

namespace brg::cli {

AreaFormat default_dialect() {
  IniFile profile(config_dir() + "/" + kProfileFileName);
  return format_from_mode(profile.read_int(kProfileSection, "Mode", 0));
}

HeadlessApp batch_app(UserInteraction& user, AreaFormat format, bool mobprogs) {
  return HeadlessApp(user, format, config_dir() + "/" + kPrivateFileName, mobprogs);
}

void require_readable(AreaFormat format, const char* option) {
  if (!dialect(format).readable)
    throw UsageError(std::string(option) + ": " + dialect(format).display_name + " files cannot be read");
}

}  // namespace brg::cli

int main(int argc, char** argv) {
  using namespace brg::cli;
  try {
    Options options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.command) {
      case Command::Help:
        std::cout << usage_text();
        return 0;
      case Command::Version:
        std::cout << "bramblegate-cli " << BRG_VERSION << '\n';
        return 0;
      case Command::Convert:
        return run_convert(options, std::cout, std::cerr);
      case Command::Check:
        return run_check(options, std::cout, std::cerr);
      case Command::Info:
        return run_info(options, std::cout, std::cerr);
      case Command::None:
        break;
    }
  } catch (const UsageError& error) {
    std::cerr << "bramblegate-cli: " << error.what() << '\n';
    return 2;
  }
  std::cerr << usage_text();
  return 2;
}
