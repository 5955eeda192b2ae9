/*
 * Fetches the secret record, parses it and applies the backend address found in it. The fetch is a
 * coroutine, while applying runs straight through with no await, so the client and the environment
 * change together within one step of the event loop.
 */
#include "feature/data/repositories/vault_repository_impl.h"

#include "core/configs/environment.h"
#include "core/services/http/base_api_service.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/vault_api_service.h"
#include "feature/data/repositories/backend_url_rule.h"
#include "feature/domain/entities/vault/vault_response.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVaultRepository, "pelnari.vault")

VaultRepositoryImpl::VaultRepositoryImpl(VaultApiService& vault, ApiService& api,
                                         Environment& environment)
    : m_vault(vault)
    , m_api(api)
    , m_environment(environment) {}

QCoro::Task<VaultActionData> VaultRepositoryImpl::getVaultData() {
    const QJsonObject body = co_await m_vault.getVaultData();
    const VaultResponse response = VaultResponse::fromJson(body);
    apply(response);
    // The address has taken effect through apply by now, so the caller receives none() whatever
    // the record held.
    co_return VaultActionData::none();
}

void VaultRepositoryImpl::apply(const VaultResponse& response) {
    // The address sits two levels deep and each level may be absent, so the tests must run from
    // the outside in before the last dereference.
    if (!response.data || !response.data->data || !response.data->data->apiUrlChat)
        return;
    QString reason;
    // A refused address comes back empty with reason filled in, and the return below leaves both
    // client and environment as they were.
    const std::optional<QUrl> url = acceptedBackendUrl(*response.data->data->apiUrlChat, &reason);
    if (!url) {
        qCWarning(lcVaultRepository).noquote()
            << "ignored the backend address from the secret store:" << reason;
        return;
    }
    // The api service's client exists, so the shared options hold the address in use.
    if (*url != BaseApiService::options().baseUrl)
        m_api.setBaseUrl(*url);
    // Runs for an accepted address even when the client already uses it, so the environment gets
    // its value in that case too.
    m_environment.setAppHostUrl(url->toString());
}
