#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

struct StoredEnvironment;

// The backend environment this machine starts with next time.
class EnvironmentRepository {
public:
    virtual ~EnvironmentRepository() = default;

    virtual QCoro::Task<StoredEnvironment> getStoredEnvironment() = 0;
    // The address is kept only when given; an earlier one stays otherwise.
    virtual QCoro::Task<> storeEnvironment(QString name, std::optional<QString> url) = 0;
};
