#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The environment choice an earlier version may have stored, which start-up discards. The
// local data source implements it; both operations absorb the store's errors.
class EnvironmentStore {
public:
    virtual ~EnvironmentStore() = default;

    virtual QCoro::Task<std::optional<QString>> getEnvironment() = 0;
    virtual QCoro::Task<> deleteEnvironment() = 0;
};
