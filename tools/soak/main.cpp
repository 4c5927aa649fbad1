/*
 * Parses the arguments, then prints the usage or runs the soak; bad arguments exit with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/soak/Soak.h"

int main(int argc, char** argv) {
  auto options = soak::ParseSoakArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) return 2;
  if (options->help) {
    std::fputs(soak::SoakUsage().c_str(), stdout);
    return 0;
  }
  return soak::RunSoak(*options);
}
