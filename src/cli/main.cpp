#include <cstdio>

int main() {
  std::printf("bramblegate-cli %s\n", BRG_VERSION);
  return 0;
}
