/*
 * Drives a seeded fake backend over real HTTP and waits for each reply, so tests can be written as
 * plain sequences of calls. `start` has to succeed before anything else, because the other
 * non-static calls use the backend it creates. `signIn` stores a token that `send` then adds
 * unless the caller passes another one.
 */
#include "backend_client.h"

#include "seed_folder.h"

#include <QEventLoop>

const QString BackendClient::email = QStringLiteral("dewi.lestari@toko-contoh.test");
const QString BackendClient::password = QStringLiteral("rahasia-demo-1");

bool BackendClient::start() {
    // A second call replaces the backend but leaves `m_token` as it was, so sign in again after a
    // restart.
    m_backend = std::make_unique<FakeBackend>();
    QString error;
    if (!m_backend->loadSeed(bundledSeedFolder(), &error)) {
        qWarning("seed: %s", qPrintable(error));
        return false;
    }
    return m_backend->start() != 0;
}

QByteArray BackendClient::signIn() {
    const auto reply =
        sendJson("POST", QStringLiteral("auth/signin"),
                 {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
    // A refused sign-in has no token in its reply, which leaves `m_token` empty, and `send` then
    // goes out without the header.
    m_token = reply.json().value(QStringLiteral("token")).toString().toUtf8();
    return m_token;
}

BackendClient::Exchange BackendClient::send(const QByteArray& method, const QString& path,
                                            const QByteArray& body, std::optional<QByteArray> token,
                                            const QByteArray& contentType) {
    QNetworkRequest request(m_backend->baseUrl().resolved(QUrl(path, QUrl::StrictMode)));
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // No value means the stored token, while an empty array means none at all: `send(method, path,
    // "{}", QByteArray())` is anonymous even after `signIn`.
    const QByteArray bearer = token.value_or(m_token);
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer);
    QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    // `deleteLater` takes effect once control is back in an event loop, so the reply can still be
    // read here. Without an HTTP response the status attribute is invalid and becomes 0.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
}

std::pair<QByteArray, QByteArray> BackendClient::multipart(const QByteArray& field,
                                                           const QByteArray& fileName,
                                                           const QByteArray& data) {
    const QByteArray boundary = "pelnari-test-boundary";
    QByteArray body = "--" + boundary + "\r\n";
    body +=
        "Content-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName + "\"\r\n";
    // The line break before the closing boundary belongs to the delimiter, not to the data. The
    // data must not contain the boundary text itself.
    body += "Content-Type: image/png\r\n\r\n" + data + "\r\n--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, body};
}
