#pragma once
// Decimal integers in table texts ("012", " 7", "-3"): surrounding blanks and a sign are
// allowed, nothing else. False when the text is no 32-bit integer.
#include <string_view>

bool ParseInt(std::string_view text, int& out);
