#pragma once
// Small helpers the screens share.
#include <cstdint>
#include <string>

#include "engine/scene/ActiveTree.h"

// Sets the active flag of the object and of every object below it, so that children a
// screen switched off earlier come back with it.
using engine::SetActiveRecursively;

// A number with the pattern "###,###": digits grouped by three with commas, no leading
// zeros, so 0 prints as the empty text and -1234 as "-1,234".
std::string GroupedNumber(int32_t number);

// A float in its shortest decimal form that reads back as the same value ("2.5", "2", "0.07").
std::string ShortestText(float value);
