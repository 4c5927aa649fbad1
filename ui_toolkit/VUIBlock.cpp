/*
 * Consumes a touch of any phase inside its rectangle, keeping no state.
 */
#include "ui_toolkit/VUIBlock.h"

bool VUIBlock::HandleInput(VUIInput input) { return PtInControl(input.position); }
