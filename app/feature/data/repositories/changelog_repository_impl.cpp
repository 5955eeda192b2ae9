/*
 * Takes the first entry of the remote version list as the latest; the order is the list's own, as
 * nothing here compares versions.
 */
#include "feature/data/repositories/changelog_repository_impl.h"

#include "core/exceptions/json_type_error.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/version/app_version_entity.h"

ChangelogRepositoryImpl::ChangelogRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<AppVersionEntity> ChangelogRepositoryImpl::getLatestVersion() {
    const QList<AppVersionEntity> versions = co_await m_remote.getVersionList();
    // first() needs a non-empty list, so an empty one becomes an exception for the caller.
    if (versions.isEmpty())
        throw JsonTypeError(QStringLiteral("data"), QStringLiteral("at least one version"));
    const AppVersionEntity latest = versions.first();
    co_return latest;
}
