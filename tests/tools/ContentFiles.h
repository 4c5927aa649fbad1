#pragma once
// What the content tests share: reading a source or generated file whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace content_tests {

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace content_tests
