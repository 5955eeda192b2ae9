#pragma once

#include "core/services/crash_reports/crash_report_event.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <functional>

// What the crash-report client is started with. The client applies its own before-send
// filter to every report; an empty DSN means nothing is ever sent.
struct CrashReportOptions {
    QString dsn;
    QString environment;
    // The version alone, without a build number.
    QString release;
    // No screenshot option: the window shows buyers' names and messages, which must not leave
    // the machine in a report.
};

// Runs the app once the client has started: puts the cached user on the scope and attaches
// the app root.
using AppRunner = std::function<QCoro::Task<>()>;

// The crash-report client of the process.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // Starts the client with `options` (its error hooks go in front of the app's own), then
    // runs `runner` and completes when the runner has returned. The runner is kept alive until
    // its task completes; an error of the runner is thrown on to the caller.
    virtual QCoro::Task<> start(CrashReportOptions options, AppRunner runner) = 0;
    // Replaces the user on the scope of every later report.
    virtual QCoro::Task<> setUser(CrashReportUser user) = 0;
    // Reports an error that the caller handled itself.
    virtual void captureException(std::exception_ptr error) = 0;
};
