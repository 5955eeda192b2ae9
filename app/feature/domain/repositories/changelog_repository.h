#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct AppVersionEntity;

// Published versions of the app.
class ChangelogRepository {
public:
    virtual ~ChangelogRepository() = default;

    // The first of the published versions; none published is a JsonTypeError.
    virtual QCoro::Task<AppVersionEntity> getLatestVersion() = 0;
};
