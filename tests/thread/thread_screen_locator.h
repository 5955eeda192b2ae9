#pragma once

#include "support/signed_in_process_locator.h"

// The one process locator of this area's screen tests, made by whichever test needs it first.
inline SignedInProcessLocator& threadScreenLocator() {
    static SignedInProcessLocator* const process = new SignedInProcessLocator;
    return *process;
}
