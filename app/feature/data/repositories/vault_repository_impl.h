#pragma once

#include "feature/domain/repositories/vault_repository.h"

class ApiService;
class Environment;
class VaultApiService;
struct VaultResponse;

// Reads the secret record and applies its "API_URL_CHAT": an address the rule accepts
// (backend_url_rule.h) moves the backend client when it differs from the one in use and
// becomes the environment's appHostUrl; a missing one changes nothing; an unusable one is
// logged without its text and ignored.
class VaultRepositoryImpl : public VaultRepository {
public:
    VaultRepositoryImpl(VaultApiService& vault, ApiService& api, Environment& environment);

    QCoro::Task<VaultActionData> getVaultData() override;

    void apply(const VaultResponse& response);

private:
    VaultApiService& m_vault;
    ApiService& m_api;
    Environment& m_environment;
};
