#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>

// The client of the key-value secret store that may name the backend base URL at run time.
class VaultApiService {
public:
    virtual ~VaultApiService() = default;

    // The secret record's reply body, decoded; fails with ServerException.
    virtual QCoro::Task<QJsonObject> getVaultData() = 0;
};
