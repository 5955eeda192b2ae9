#pragma once

#include <QtGlobal>

// Fails the running test on every warning or error that the app's own QML logs (an invalid
// write, a binding loop, a TypeError, a null read, a value it cannot assign) and on a
// component that cannot be made. Each message still reaches the test log. Call it where a
// test loads QML: it stays until the test class ends, and calling it again is harmless.
void watchQmlMessages();

// True when `text`, logged as `kind` from `file`, is a fault of the app's QML that no
// allowed message covers.
bool isQmlFault(QtMsgType kind, const char* file, const QString& text);
