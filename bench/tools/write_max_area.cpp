// Writes the maximal area to a file, for benchmarks that run the command
// line on it: write-max-area PATH [DIALECT] (ROM24 when not given).

#include <fstream>
#include <iostream>
#include <string>

#include "core/model/area_format.h"
#include "max_area.h"

int main(int argc, char** argv) {
  using namespace brg;
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: write-max-area PATH [DIALECT]\n";
    return 2;
  }
  AreaFormat format = AreaFormat::ROM24;
  if (argc == 3) {
    std::optional<AreaFormat> named = format_from_short_name(argv[2]);
    if (!named) {
      std::cerr << "write-max-area: unknown dialect " << argv[2] << '\n';
      return 2;
    }
    format = *named;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << max_area_text(format);
  out.close();
  if (!out) {
    std::cerr << "write-max-area: " << argv[1] << " not written\n";
    return 1;
  }
  return 0;
}
