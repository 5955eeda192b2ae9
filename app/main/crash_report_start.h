#pragma once

#include "core/services/crash/crash_reporter.h"

class AccountHelper;
class Environment;

// The crash-report options of this process: DSN and environment from the configuration, the
// version as release.
CrashReportOptions crashReportOptions(const Environment& environment, const QString& version);

// Starts `reporter` with `options`; once it has started it runs the app (`attachRoot`).
// Completes when both have finished.
QCoro::Task<> startCrashReportsAndRun(CrashReporter& reporter, CrashReportOptions options,
                                      AppRunner attachRoot);

// The same with the process's own client, configuration and version.
QCoro::Task<> startCrashReports(AppRunner attachRoot);

// Puts the cached user (if any) on the report scope. The user cache is read behind the
// splash, so this runs once it is loaded.
QCoro::Task<> scopeCrashReportsToUser(CrashReporter& reporter, const AccountHelper& account);
QCoro::Task<> scopeCrashReportsToCachedUser();
