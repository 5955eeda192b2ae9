/*
 * Declares an environment repository backed by a local data source, held by reference, so the
 * source must outlive it.
 */
#pragma once

#include "feature/domain/repositories/environment_repository.h"

class LocalDataSource;

class EnvironmentRepositoryImpl : public EnvironmentRepository {
public:
    explicit EnvironmentRepositoryImpl(LocalDataSource& local);

    QCoro::Task<StoredEnvironment> getStoredEnvironment() override;
    /* Both arguments come by value, so a coroutine body can still use them after it suspends. */
    QCoro::Task<> storeEnvironment(QString name, std::optional<QString> url) override;

private:
    LocalDataSource& m_local;
};
