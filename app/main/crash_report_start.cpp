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
    options.attachScreenshot = true;
    return options;
}

QCoro::Task<> startCrashReportsAndRun(CrashReporter& reporter, CrashReportOptions options,
                                      const AccountHelper& account, AppRunner attachRoot) {
    AppRunner runner = [&reporter, &account, attachRoot]() -> QCoro::Task<> {
        if (const std::optional<UserEntity>& user = account.user()) {
            CrashReportUser scoped;
            scoped.id = QString::number(user->userId);
            scoped.email = user->email;
            scoped.name = user->name;
            co_await reporter.setUser(scoped);
        }
        if (attachRoot)
            co_await attachRoot();
    };
    co_await reporter.start(std::move(options), std::move(runner));
}

QCoro::Task<> startCrashReports(AppRunner attachRoot) {
    registerPlatformServices(di());
    CrashReportOptions options =
        crashReportOptions(Environment::instance(), PackageVersion::instance().version());
    CrashReporter& reporter = di().get<CrashReporter>();
    const AccountHelper& account = di().get<AccountHelper>();
    co_await startCrashReportsAndRun(reporter, std::move(options), account, std::move(attachRoot));
}
