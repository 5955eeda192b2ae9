/*
 * Turns a failed version lookup into an empty optional, so awaiting callers see no exception from
 * it.
 */
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"

#include "feature/domain/entities/version/app_version_entity.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcLatestVersion, "pelnari.version")

QCoro::Task<std::optional<AppVersionEntity>> GetLatestAppVersionUseCase::invoke() const {
    // The co_await has to stay inside the try, because the task's failure is rethrown at that
    // point.
    try {
        const AppVersionEntity latest = co_await m_repository.getLatestVersion();
        co_return latest;
    } catch (const std::exception& error) {
        qCWarning(lcLatestVersion).noquote() << "latest version unknown:" << error.what();
    } catch (...) {
        // Catches exceptions not derived from std::exception, which offer no what() to log.
        qCWarning(lcLatestVersion) << "latest version unknown";
    }
    co_return std::nullopt;
}
