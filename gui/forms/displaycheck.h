#pragma once
#include "gui/forms/platformchoice.h"

// The displays of this session as they are: the environment, whether its X
// and Wayland displays accept a connection, and whether Qt has its Wayland
// platform plugin. Asked before Qt starts, since Qt aborts on a display
// that does not answer instead of saying why.
TDisplayProbes SystemDisplayProbes();
