#pragma once
// Splits a comma-separated list into its parts, empty ones included ("a,,b" is three parts,
// "" is one empty part), as the ads' keys and id lists are written.
#include <string>
#include <vector>

inline std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  for (size_t begin = 0;;) {
    const size_t comma = text.find(',', begin);
    parts.push_back(text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
    if (comma == std::string::npos) return parts;
    begin = comma + 1;
  }
}
