#pragma once

#include <QCoro/QCoroTask>
#include <chrono>

// Waits for `work` at most `limit`: true when it ended in time (its errors are swallowed),
// false when the limit came first. Work that is given up on runs on to its own end in the
// background; it must not depend on the caller's frame.
QCoro::Task<bool> finishedWithin(QCoro::Task<> work, std::chrono::milliseconds limit);
