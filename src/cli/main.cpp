/*
 * Entry point of the command-line tool: it parses the arguments, runs the chosen command and
 * returns its status. Usage errors and a missing command exit with 2, other exceptions with 1.
 */
#include <iostream>

#include "cli/commands.h"
#include "cli/huge_page_heap.h"

int main(int argc, char** argv) {
  using namespace brg::cli;
  // Called before anything large is allocated, as its header requires.
  brg::prefer_huge_pages_for_heap();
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
      case Command::Map:
        return run_map(options, std::cout, std::cerr);
      case Command::None:
        break;
    }
  } catch (const UsageError& error) {
    std::cerr << "bramblegate-cli: " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "bramblegate-cli: " << error.what() << '\n';
    return 1;
  }
  std::cerr << usage_text();
  return 2;
}
