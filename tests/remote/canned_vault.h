#pragma once

#include "core/exceptions/server_exception.h"
#include "feature/data/remote/vault_api_service.h"

#include <optional>

// The secret-store client's side of the seam, answering with a wire-format body or failing
// as the client does.
class CannedVault : public VaultApiService {
public:
    QJsonObject body;
    std::optional<ServerException> failure;
    int calls = 0;

    QCoro::Task<QJsonObject> getVaultData() override {
        ++calls;
        if (failure)
            throw *failure;
        co_return body;
    }
};
