#pragma once

#include "core/window_request.h"

// Places a native top-level window at `logical` (96 dots per inch) scaled to the density of the
// monitor nearest to its origin, each edge truncated toward zero.
void placeNativeWindow(void* window, const WindowRect& logical);
