/*
 * Declares a repository with a single read, getLatestVersion, which throws when the remote list is
 * empty.
 */
#pragma once

#include "feature/domain/repositories/changelog_repository.h"

class RemoteDataSource;

class ChangelogRepositoryImpl : public ChangelogRepository {
public:
    explicit ChangelogRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<AppVersionEntity> getLatestVersion() override;

private:
    RemoteDataSource& m_remote;
};
