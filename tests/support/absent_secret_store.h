#pragma once

#include "core/exceptions/server_exception.h"
#include "feature/data/remote/vault_api_service.h"

// A secret store that is never there, for a locator that has no real one.
class AbsentSecretStore : public VaultApiService {
public:
    QCoro::Task<QJsonObject> getVaultData() override {
        throw ServerException(QStringLiteral("no secret store in this test"), std::nullopt);
        co_return QJsonObject();
    }
};
