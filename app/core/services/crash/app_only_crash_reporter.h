#pragma once

#include "core/services/crash/crash_reporter.h"

// The client when no DSN is set: nothing is started, collected or sent; start only runs the
// app.
class AppOnlyCrashReporter : public CrashReporter {
public:
    QCoro::Task<> start(CrashReportOptions options, AppRunner runner) override;
    QCoro::Task<> setUser(CrashReportUser user) override;
    void captureException(std::exception_ptr error) override;
};
