/*
 * Turns numbers into display text, either grouped by thousands or in shortest form.
 */
#include "screens/frame/ScreenTools.h"

#include <charconv>
#include <cstdlib>

std::string GroupedNumber(int32_t number) {
  if (number == 0) return {};
  // Through 64 bits, so that the lowest number keeps its digits.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
  std::string out = number < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where a multiple of three digits remains: for 1234567 at i = 1 and i = 4,
    // giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string ShortestText(float value) {
  char buffer[32];
  // to_chars writes no terminating null; result.ptr marks the end of the text.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}
