#pragma once

#include <QStringList>
#include <chrono>

// A later start's side of the hand-over: sends its arguments to the running instance and
// waits for its answer. The running instance may have taken the lock a moment before it
// listens, so connecting is retried until `within` has passed. Blocking: a later start has
// nothing else to do.
bool handOverLaunch(const QString& serverName, const QStringList& arguments,
                    std::chrono::milliseconds within);
