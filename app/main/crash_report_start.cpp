/*
 * Starts crash reporting around the app's own start: it builds the options from the environment
 * and package version, then hands the reporter a runner that attaches the root. Tying reports to
 * the signed-in user is a separate step.
 */
#include "main/crash_report_start.h"

#include "core/configs/environment.h"
#include "core/services/package_version.h"
#include "feature/domain/account/account_helper.h"
#include "injection/platform_registrations.h"
#include "injection/service_locator.h"

CrashReportOptions crashReportOptions(const Environment& environment, const QString& version) {
    CrashReportOptions options;
    options.dsn = environment.sentryDsn();
    options.environment = environment.name();
    options.release = version;
    return options;
}

QCoro::Task<> startCrashReportsAndRun(CrashReporter& reporter, CrashReportOptions options,
                                      AppRunner attachRoot) {
    // The wrapper lets the reporter call its runner even when attachRoot is empty; it then just
    // completes. The captured function lives in the lambda object, so the runner must outlive the
    // task it returns.
    AppRunner runner = [attachRoot]() -> QCoro::Task<> {
        if (attachRoot)
            co_await attachRoot();
    };
    co_await reporter.start(std::move(options), std::move(runner));
}

QCoro::Task<> scopeCrashReportsToUser(CrashReporter& reporter, const AccountHelper& account) {
    const std::optional<UserEntity>& user = account.user();
    // Without a user the reporter's current scope is left as it is, not cleared.
    if (!user)
        co_return;
    CrashReportUser scoped;
    scoped.id = QString::number(user->userId);
    scoped.email = user->email;
    scoped.name = user->name;
    co_await reporter.setUser(scoped);
}

QCoro::Task<> scopeCrashReportsToCachedUser() {
    co_await scopeCrashReportsToUser(di().get<CrashReporter>(), di().get<AccountHelper>());
}

QCoro::Task<> startCrashReports(AppRunner attachRoot) {
    registerPlatformServices(di());
    CrashReportOptions options =
        crashReportOptions(Environment::instance(), PackageVersion::instance().version());
    CrashReporter& reporter = di().get<CrashReporter>();
    co_await startCrashReportsAndRun(reporter, std::move(options), std::move(attachRoot));
}
