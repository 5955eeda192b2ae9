#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

namespace QKeychain {
class Job;
}

// What a finished keychain job reported.
struct KeychainOutcome {
    int error = 0; // QKeychain::Error
    QString errorString;
    QString key;
    QString text; // a read's value
};

// Runs keychain jobs on a thread of their own (made on first use, ended with the process), so
// their D-Bus round trips go on while the main thread builds the first pages. `makeJob` is
// called on that thread and gives a job that is not yet started; the job is freed there.
// Jobs run one after another, in the order they were given.
QCoro::Task<KeychainOutcome> runKeychainJob(std::function<QKeychain::Job*()> makeJob);
