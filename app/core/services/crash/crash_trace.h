#pragma once

#include <QString>

// A native crash (abort, invalid memory access, bus error, arithmetic error, illegal
// instruction) writes one CRITICAL line naming its signal to the log file, then ends the
// process with the signal's default action, so the exit status stays that of the crash.
// Only write(2) runs at that moment: the file is opened and the lines are formatted here,
// when it is installed. Another call moves the trace to another file. False when the file
// cannot be opened; the process then crashes without the line, as before. Nothing happens
// elsewhere than on Unix. In sanitizer builds the sanitizer's own handler runs after the line,
// so a bad access is still reported with its stack.
bool installCrashTrace(const QString& logFilePath);
