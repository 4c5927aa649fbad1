/*
 * The hit test alone decides consumption, whatever the touch type.
 */
#include "ui_toolkit/input/VUIBlock.h"

bool VUIBlock::HandleInput(VUIInput input) { return PtInControl(input.position); }
