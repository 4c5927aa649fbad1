/*
 * Trims a table cell and converts it whole or not at all.
 */
#include "data/conf/ParseInt.h"

#include <charconv>

bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops at 'a', so end falls short and out keeps its old value.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}
