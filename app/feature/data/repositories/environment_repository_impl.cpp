/*
 * Reads and writes an environment's name and host URL through the local data source, awaiting one
 * step before the next.
 */
#include "feature/data/repositories/environment_repository_impl.h"

#include "feature/data/local/local_data_source.h"
#include "feature/domain/entities/settings/stored_environment.h"

EnvironmentRepositoryImpl::EnvironmentRepositoryImpl(LocalDataSource& local)
    : m_local(local) {}

QCoro::Task<StoredEnvironment> EnvironmentRepositoryImpl::getStoredEnvironment() {
    StoredEnvironment stored;
    stored.name = co_await m_local.getEnvironment();
    stored.url = co_await m_local.getHostUrl();
    co_return stored;
}

// Both are taken by value so that the coroutine owns them across its suspensions.
QCoro::Task<> EnvironmentRepositoryImpl::storeEnvironment(QString name,
                                                          std::optional<QString> url) {
    co_await m_local.setEnvironment(name);
    // Without a url nothing is written here, so this step doesn't clear one stored earlier.
    if (url)
        co_await m_local.setHostUrl(*url);
}
