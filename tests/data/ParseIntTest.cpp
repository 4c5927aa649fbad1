/*
 * Runs ParseInt over a list of texts: a whole decimal number that fits an int, with blanks around
 * it allowed, is read, and anything else is refused.
 */
#include <gtest/gtest.h>

#include "data/conf/ParseInt.h"

TEST(ParseInt, ReadsTheIdsAndPricesOfTableTexts) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  for (Case c : std::vector<Case>{{"1008", true, 1008},
                                  {"012", true, 12},
                                  {"-30", true, -30},
                                  {"+7", true, 7},
                                  {" 42 ", true, 42},
                                  {"2147483647", true, 2147483647},
                                  {"-2147483648", true, -2147483647 - 1},
                                  {"2147483648", false, 0},
                                  {"", false, 0},
                                  {"  ", false, 0},
                                  {"1.5", false, 0},
                                  {"12a", false, 0},
                                  {"0x10", false, 0},
                                  {"--1", false, 0}}) {
    // No case parses to -99, so finding it afterwards shows that a refused text, such as
    // "2147483648", one above the int maximum, left the output untouched.
    int value = -99;
    EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
  }
}
