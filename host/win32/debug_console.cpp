/*
 * Gives the program a console to write to: the parent's if there is one, else a new one under a
 * debugger.
 */
#include "debug_console.h"

#include "windows_api.h"

#include <cstdio>
#include <io.h>
#include <iostream>

void attachConsoleForDebugging() {
    // Attaching comes first, as the new console is only for when that fails.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        attachDebugConsole();
}

void attachDebugConsole() {
    if (!AllocConsole())
        return;
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout))
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr))
        _dup2(_fileno(stdout), 2);
    // Keeps the C++ streams in step with the reopened C streams.
    std::ios::sync_with_stdio();
}
