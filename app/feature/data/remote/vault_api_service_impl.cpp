/*
 * Fetches one JSON record from the secret store with a single GET. getVaultData builds the address
 * and token header from the environment, then passes the request by value to a free coroutine that
 * sends it and checks the reply. A missing or unusable host travels the same path as an empty
 * request and becomes an exception in the awaited task.
 */
#include "feature/data/remote/vault_api_service_impl.h"

#include "core/configs/environment.h"
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "core/exceptions/server_exception.h"
#include "core/services/http/network_access.h"
#include "core/services/http/plain_request.h"
#include "core/utils/json_text_form.h"
#include "core/utils/loopback_host.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcVaultClient, "pelnari.vault")

namespace {

QJsonObject vaultRecordFrom(const PlainReply& reply) {
    QJsonParseError parseError;
    // The body is parsed before the status is checked because an error reply may carry its own
    // message. With status 503 and an HTML page the document is empty, so the text falls back to
    // "Failed get vault" and the code stays 503.
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &parseError);
    if (reply.statusCode != 200) {
        // A gateway's page in front of the store is a failed read too, not a format fault.
        const QJsonValue message = doc.object().value(QLatin1String("message"));
        const QString text = message.isNull() || message.isUndefined()
                                 ? QStringLiteral("Failed get vault")
                                 : json_text_form::of(message);
        throw ServerException(text, reply.statusCode);
    }
    if (parseError.error != QJsonParseError::NoError)
        throw JsonFormatError(QStringLiteral("vault"), parseError.errorString());
    if (!doc.isObject())
        throw JsonTypeError(QStringLiteral("vault"), QStringLiteral("an object"));
    return doc.object();
}

// Reads nothing of the service after the request went out: the service may be gone by then.
QCoro::Task<QJsonObject> readVaultRecord(QNetworkAccessManager& network,
                                         std::optional<QNetworkRequest> request,
                                         std::chrono::milliseconds timeout) {
    if (!request)
        throw ServerException(QStringLiteral("Secret store not configured"), std::nullopt);
    const PlainReply reply = co_await sendPlainGet(network, std::move(*request), timeout);
    co_return vaultRecordFrom(reply);
}

} // namespace

VaultApiServiceImpl::VaultApiServiceImpl(const Environment& environment, VaultClientOptions options)
    : m_environment(environment)
    , m_options(options) {
    // After this step the pointer is not null, which getVaultData relies on when it dereferences
    // it.
    if (!m_options.network)
        m_options.network = &sharedNetworkAccessManager();
}

bool VaultApiServiceImpl::isConfigured() const {
    // Tests only for an empty setting, so it can be true while recordUrl refuses the host.
    return !m_environment.urlVault().isEmpty();
}

std::optional<QUrl> VaultApiServiceImpl::recordUrl() const {
    const QString& host = m_environment.urlVault();
    if (host.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host, QUrl::StrictMode);
    // A port is allowed, since url.host() leaves it out. A user name or a slash is not, because
    // the setting names only the server and the path is set below.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        host.contains(QLatin1Char('/'))) {
        qCWarning(lcVaultClient) << "the secret-store host setting is not a host name";
        return std::nullopt;
    }
    if (m_options.loopbackHttp && isLoopbackHost(url.host()))
        url.setScheme(QStringLiteral("http"));
    // The slash is added here, so the path setting is written without one: "a/b" becomes "/a/b".
    url.setPath(QLatin1Char('/') + m_environment.pathVault());
    return url;
}

QCoro::Task<QJsonObject> VaultApiServiceImpl::getVaultData() {
    std::optional<QNetworkRequest> request;
    if (const std::optional<QUrl> url = recordUrl()) {
        request.emplace(*url);
        request->setRawHeader("X-Vault-Token", m_environment.tokenVault().toUtf8());
    }
    return readVaultRecord(*m_options.network, std::move(request), m_options.timeout);
}
