#pragma once

#include "feature/domain/repositories/changelog_repository.h"
#include "feature/domain/usecases/use_case.h"

#include <optional>

struct AppVersionEntity;

// The latest published version, or none when it cannot be known: the start must go on
// whatever the backend does, so every failure is logged and answered with no version.
class GetLatestAppVersionUseCase : public RepositoryUseCase<ChangelogRepository> {
public:
    using RepositoryUseCase::RepositoryUseCase;

    QCoro::Task<std::optional<AppVersionEntity>> invoke() const;
};
