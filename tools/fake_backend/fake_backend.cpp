#include "fake_backend.h"

#include "socket_reply.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

QByteArray jsonBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray envelope(int status, const QString& message) {
    return jsonBytes({{QStringLiteral("status"), status}, {QStringLiteral("message"), message}});
}

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "UNKNOWN";
    }
}

RecordedRequest record(const QHttpServerRequest& request) {
    RecordedRequest out;
    out.method = methodName(request.method());
    out.path = request.url().path();
    if (out.path.startsWith(QLatin1Char('/')))
        out.path.remove(0, 1);
    out.encodedPath = request.url().path(QUrl::FullyEncoded).toUtf8();
    if (out.encodedPath.startsWith('/'))
        out.encodedPath.remove(0, 1);
    out.query = request.url().query(QUrl::FullyEncoded).toUtf8();
    out.headers = request.headers();
    out.body = request.body();
    return out;
}

const QByteArray jsonType = "application/json";

} // namespace

FakeBackend::FakeBackend(QObject* parent)
    : QAbstractHttpServer(parent) {}

FakeBackend::~FakeBackend() = default;

bool FakeBackend::loadSeed(const QString& folder, QString* error) {
    QFile file(QDir(folder).filePath(QStringLiteral("users.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(file.fileName(), parseError.errorString());
        return false;
    }
    return m_accounts.load(doc.object(), error);
}

quint16 FakeBackend::start(quint16 port) {
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QUrl FakeBackend::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

QList<RecordedRequest> FakeBackend::requestsTo(const QString& path) const {
    QList<RecordedRequest> out;
    for (const RecordedRequest& request : m_requests) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

void FakeBackend::injectFault(const QString& path, FakeFault fault) {
    m_faults.insert(path, {std::move(fault), m_accounts.refreshCount()});
}

std::optional<FakeFault> FakeBackend::takeFault(const QString& path) {
    auto found = m_faults.find(path);
    if (found == m_faults.end())
        return std::nullopt;
    if (found->fault.unauthorizedUntilRefresh &&
        m_accounts.refreshCount() != found->refreshCountAtInjection) {
        m_faults.erase(found);
        return std::nullopt;
    }
    FakeFault fault = found->fault;
    if (found->fault.times > 0 && --found->fault.times == 0)
        m_faults.erase(found);
    return fault;
}

bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    RecordedRequest recorded = record(request);
    m_requests.append(recorded);
    emit requestRecorded();
    std::optional<FakeFault> fault = takeFault(recorded.path);
    const auto delay = fault ? fault->delay : std::chrono::milliseconds(0);
    // Always answered from the event loop, never inside the server's read handler.
    QTimer::singleShot(
        delay, this,
        [this, recorded = std::move(recorded), fault = std::move(fault),
         reply = SocketReply(socket)]() mutable { respond(recorded, std::move(fault), reply); });
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    SocketReply(socket).send(404, jsonType, envelope(404, QStringLiteral("Not found")));
}

void FakeBackend::respond(const RecordedRequest& request, std::optional<FakeFault> fault,
                          SocketReply reply) {
    if (!reply.isOpen())
        return;
    if (fault) {
        if (fault->dropConnection)
            return reply.drop();
        if (fault->status)
            return reply.send(*fault->status, fault->contentType, fault->body, fault->headers);
        if (fault->malformedBody)
            return reply.send(200, jsonType, R"({"status": 200, "data": [{"id": 1,)");
        if (fault->unauthorizedUntilRefresh)
            return reply.send(401, jsonType, envelope(401, QStringLiteral("Unauthorized")));
    }
    route(request, reply);
}

void FakeBackend::route(const RecordedRequest& request, SocketReply& reply) {
    if (request.path == QLatin1String("auth/signin") && request.method == "POST")
        return signIn(request, reply);
    if (request.path == QLatin1String("auth/refresh-token") && request.method == "POST")
        return refreshToken(request, reply);
    if (!isAuthorised(request))
        return reply.send(401, jsonType, envelope(401, QStringLiteral("Unauthorized")));
    if (request.path == QLatin1String("echo") || request.path.startsWith(QLatin1String("echo/")))
        return echo(request, reply);
    reply.send(404, jsonType, envelope(404, QStringLiteral("Not found")));
}

bool FakeBackend::isAuthorised(const RecordedRequest& request) const {
    const QByteArray header = request.header("Authorization").value_or(QByteArray());
    if (!header.startsWith("Bearer "))
        return false;
    return m_accounts.isValidToken(QString::fromUtf8(header.mid(7)));
}

void FakeBackend::signIn(const RecordedRequest& request, SocketReply& reply) {
    const QJsonObject body = request.bodyJson().object();
    const QString email = body.value(QLatin1String("email")).toString();
    const auto tokens = m_accounts.signIn(email, body.value(QLatin1String("password")).toString());
    if (!tokens)
        return reply.send(400, jsonType,
                          envelope(400, QStringLiteral("Invalid email or password")));
    reply.send(200, jsonType,
               jsonBytes({{QStringLiteral("status"), 200},
                          {QStringLiteral("message"), QStringLiteral("Login success")},
                          {QStringLiteral("data"), m_accounts.user(email).value_or(QJsonObject())},
                          {QStringLiteral("token"), tokens->token},
                          {QStringLiteral("refresh_token"), tokens->refreshToken}}));
}

void FakeBackend::refreshToken(const RecordedRequest& request, SocketReply& reply) {
    const QJsonObject body = request.bodyJson().object();
    const auto tokens = m_accounts.refresh(body.value(QLatin1String("refresh_token")).toString());
    if (!tokens)
        return reply.send(401, jsonType, envelope(401, QStringLiteral("Invalid refresh token")));
    reply.send(200, jsonType,
               jsonBytes({{QStringLiteral("status"), 200},
                          {QStringLiteral("message"), QStringLiteral("Token refreshed")},
                          {QStringLiteral("token"), tokens->token},
                          {QStringLiteral("refresh_token"), tokens->refreshToken}}));
}

void FakeBackend::echo(const RecordedRequest& request, SocketReply& reply) {
    const QJsonObject data{
        {QStringLiteral("method"), QString::fromLatin1(request.method)},
        {QStringLiteral("path"), request.path},
        {QStringLiteral("query"), QString::fromUtf8(request.query)},
        {QStringLiteral("content_type"),
         QString::fromUtf8(request.header("Content-Type").value_or(QByteArray()))},
        {QStringLiteral("body"), QString::fromUtf8(request.body)},
    };
    reply.send(200, jsonType,
               jsonBytes({{QStringLiteral("status"), 200},
                          {QStringLiteral("message"), QStringLiteral("OK")},
                          {QStringLiteral("data"), data}}));
}
