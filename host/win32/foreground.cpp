/*
 * Passes a positive process id to Windows' foreground grant and ignores zero and negative ids.
 */
#include "foreground.h"

#include "windows_api.h"

void allowForegroundFor(std::int64_t processId) {
    if (processId > 0)
        AllowSetForegroundWindow(DWORD(processId));
}
