#pragma once

// A program started from a console writes to that console; one that runs under a debugger
// without a console gets a new one for its standard output and error; otherwise none.
void attachConsoleForDebugging();

// Opens a new console and points standard output and error at it.
void attachDebugConsole();
