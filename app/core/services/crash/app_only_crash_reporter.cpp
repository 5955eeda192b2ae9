/*
 * Awaits the runner directly, so its errors reach the caller of start(); an empty runner completes
 * at once.
 */
#include "core/services/crash/app_only_crash_reporter.h"

QCoro::Task<> AppOnlyCrashReporter::start(CrashReportOptions, AppRunner runner) {
    if (runner)
        co_await runner();
}

QCoro::Task<> AppOnlyCrashReporter::setUser(CrashReportUser) {
    co_return;
}

void AppOnlyCrashReporter::captureException(std::exception_ptr) {}
