#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <functional>

// Top-level coroutines are started and not awaited. An exception escaping one would be lost
// inside its task; runDetached hands it to the uncaught-error handler instead.
using UncaughtErrorHandler = std::function<void(std::exception_ptr)>;

void setUncaughtErrorHandler(UncaughtErrorHandler handler);
const UncaughtErrorHandler& uncaughtErrorHandler();
void reportUncaughtError(std::exception_ptr error);

void runDetached(QCoro::Task<> task);

// The text of an exception for logs and messages.
QString describeException(std::exception_ptr error);
