#pragma once

#include "core/services/crash/crash_reporter.h"

class AccountHelper;
class Environment;

// The crash-report options of this process: DSN and environment from the configuration, the
// version as release, screenshots on.
CrashReportOptions crashReportOptions(const Environment& environment, const QString& version);

// Starts `reporter` with `options`; once it has started it runs the app: the cached user (if
// any) goes on the report scope, then `attachRoot`. Completes when both have finished.
QCoro::Task<> startCrashReportsAndRun(CrashReporter& reporter, CrashReportOptions options,
                                      const AccountHelper& account, AppRunner attachRoot);

// The same with the process's own client, configuration, version and user cache.
QCoro::Task<> startCrashReports(AppRunner attachRoot);
