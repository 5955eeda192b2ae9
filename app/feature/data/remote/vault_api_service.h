#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>

// The secret store's read of the production record: the reply body as it came.
class VaultApiService {
public:
    virtual ~VaultApiService() = default;

    virtual QCoro::Task<QJsonObject> getVaultData() = 0;
    // False when there is no secret store to ask (no host set): a read would only fail.
    virtual bool isConfigured() const { return true; }
};
