#pragma once
// Numbers in the step runners' log lines.
#include <charconv>
#include <string>

// Shortest text that reads back as the same float ("0.4", "1", "1.2").
inline std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}
