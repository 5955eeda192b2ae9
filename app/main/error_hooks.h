#pragma once

class ErrorLogger;

// Feeds the log from Qt's message handler (critical and fatal messages of Qt itself: the
// framework's errors), from coroutines whose errors nothing caught (answered as handled) and
// from std::terminate (an uncaught error of the main thread), and from native crashes (a line
// naming the signal, see crash_trace.h). Logs "Error handling setup completed".
void setupErrorHandling(ErrorLogger& logger);
