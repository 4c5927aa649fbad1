#pragma once
// Numbers as the AI's log lines show them: the shortest form, no trailing zeros.
#include <sstream>
#include <string>

inline std::string LogText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
