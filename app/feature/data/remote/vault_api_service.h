#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>

// The secret store's read of the production record: the reply body as it came.
class VaultApiService {
public:
    virtual ~VaultApiService() = default;

    virtual QCoro::Task<QJsonObject> getVaultData() = 0;
};
