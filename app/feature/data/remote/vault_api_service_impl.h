#pragma once

#include "feature/data/remote/vault_api_service.h"

#include <QUrl>
#include <chrono>
#include <optional>

class Environment;
class QNetworkAccessManager;

struct VaultClientOptions {
    // Tests and the demo: plain http when the secret store's host is this machine. Every
    // other host is asked over https whatever this says.
    bool loopbackHttp = false;
    // Without any sign of the reply. The refresh runs one request at a time, so a request that
    // hangs must end by itself.
    std::chrono::milliseconds timeout{std::chrono::seconds(30)};
    // The process-wide manager when null.
    QNetworkAccessManager* network = nullptr;
};

// Reads the production record from the secret store's HTTPS interface with the plain
// single-request client: one GET of the environment's vault path on its vault host, with the
// token in "X-Vault-Token". 200 answers the body, which must be a JSON object (else a
// JsonFormatError or JsonTypeError); any other status is a ServerException with the HTTP
// status and the body's "message" or "Failed get vault"; a network failure or time-out is a
// TransportError. Without a usable vault host nothing is sent and it fails as not configured.
class VaultApiServiceImpl : public VaultApiService {
public:
    explicit VaultApiServiceImpl(const Environment& environment, VaultClientOptions options = {});

    QCoro::Task<QJsonObject> getVaultData() override;
    bool isConfigured() const override;

    // Where the record is read, or nothing when the environment names no usable host.
    std::optional<QUrl> recordUrl() const;

private:
    const Environment& m_environment;
    VaultClientOptions m_options;
};
