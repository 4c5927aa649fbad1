#pragma once
// Switches an object and every object below it on or off (engine/scene/ActiveTree.h).
#include "engine/scene/ActiveTree.h"

using engine::SetActiveRecursively;
