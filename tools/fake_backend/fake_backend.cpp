/*
 * A local HTTP server that records every request, can spoil its answer on demand, and otherwise
 * serves it from the route table. handleRequest() records the request, picks a fault and schedules
 * respond(), which applies the fault or calls dispatch() for sign-in checks and the route handler.
 * Requests can also be parked in m_held until one of the release, refuse or pass-on methods
 * empties it. Seed data carries placeholder addresses, replaced when a body is sent because the
 * port is known only after start().
 */
#include "fake_backend.h"

#include "routes/routes.h"
#include "socket_reply.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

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

QString withoutLeadingSlash(QString path) {
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

// Copies what is needed, since the answer is produced later from the event loop. The decoded path
// serves comparisons by plain text; the encoded one serves route matching, where a %2F inside a
// parameter must not look like a separator.
RecordedRequest record(const QHttpServerRequest& request) {
    RecordedRequest out;
    out.method = methodName(request.method());
    out.path = withoutLeadingSlash(request.url().path());
    out.encodedPath = withoutLeadingSlash(request.url().path(QUrl::FullyEncoded));
    out.query = request.url().query(QUrl::FullyEncoded).toUtf8();
    out.headers = request.headers();
    out.body = request.body();
    return out;
}

// The token of an "Authorization: Bearer ..." header, if the request has one.
std::optional<QString> bearerToken(const RecordedRequest& request) {
    const QByteArray header = request.header("Authorization").value_or(QByteArray());
    // The prefix is matched with its exact case and is 7 characters long, hence mid(7). A header
    // with nothing behind it gives an empty token, not a missing one.
    if (!header.startsWith("Bearer "))
        return std::nullopt;
    return QString::fromUtf8(header.mid(7));
}

QByteArray readUsersFile(const QString& folder, QString* error) {
    QFile file(QDir(folder).filePath(QStringLiteral("users.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return {};
    }
    return file.readAll();
}

} // namespace

FakeBackend::FakeBackend(QObject* parent)
    : QAbstractHttpServer(parent) {
    addAllRoutes(m_routes, RouteContext{m_world, m_accounts, m_images, m_streams});
    addSecretStoreRoutes(m_routes, m_secretStore);
    addFaultRoutes(m_routes, *this);
    // Event streams do not pass through the rewrite at the end of respond(), so their events get
    // the same address replacement here.
    m_streams.setBodyRewrite([this](QByteArray event) { return withFileUrls(std::move(event)); });
}

FakeBackend::~FakeBackend() = default;

bool FakeBackend::loadSeed(const QString& folder, QString* error) {
    const QByteArray users = readUsersFile(folder, error);
    if (users.isNull())
        return false;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(users, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("users.json: %1").arg(parseError.errorString());
        return false;
    }
    if (!m_accounts.load(doc.object(), error))
        return false;
    if (!m_world.load(folder, QDateTime::currentDateTime(), error))
        return false;
    // The accounts that can sign in are users of the world too.
    for (const QJsonValue& entry : doc.object().value(QLatin1String("users")).toArray()) {
        const QJsonObject user = entry.toObject().value(QLatin1String("user")).toObject();
        // Needs the world to be loaded already: a user it knows by e-mail keeps the world's own
        // row, and only absent ones are added.
        if (!m_world.userByEmail(user.value(QLatin1String("email")).toString()))
            m_world.users.insert(user);
    }
    return true;
}

quint16 FakeBackend::start(quint16 port) {
    // Port 0 lets the system choose a free one; a result of 0 means that listening failed.
    m_port = listen(QHostAddress::LocalHost, port);
    // The stored API address can be filled in only now that the real port is known. A value set
    // beforehand is kept.
    if (m_port != 0 && !m_secretStore.values.contains(QLatin1String(FakeSecretStore::apiUrlKey)))
        m_secretStore.values.insert(QLatin1String(FakeSecretStore::apiUrlKey),
                                    baseUrl().toString());
    return m_port;
}

QUrl FakeBackend::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

// Paths are compared decoded, without the leading slash and without the query.
QList<RecordedRequest> FakeBackend::requestsTo(const QString& path) const {
    QList<RecordedRequest> out;
    for (const RecordedRequest& request : m_requests) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

void FakeBackend::injectFault(const QString& path, FakeFault fault) {
    // An exact path is a pattern without parameters; braces in it stay literal.
    QString literal = path;
    literal.replace(QLatin1Char('{'), QStringLiteral("%7B"))
        .replace(QLatin1Char('}'), QStringLiteral("%7D"));
    injectFault("*", literal, std::move(fault));
}

void FakeBackend::injectFault(const QByteArray& method, const QString& pattern, FakeFault fault) {
    // A new fault replaces the one with the same method and pattern. "*" and "GET" on one path
    // count as different and can exist side by side.
    m_faults.removeIf([&](const ActiveFault& active) {
        return active.method == method && active.pattern.text() == pattern;
    });
    // The refresh count is remembered as the baseline from which takeFault() sees that a client
    // has renewed its session since.
    m_faults.append({method, RoutePattern(pattern), std::move(fault), m_accounts.refreshCount()});
}

std::optional<FakeFault> FakeBackend::takeFault(const RecordedRequest& request) {
    const QStringList segments = RoutePattern::segmentsOf(request.encodedPath);
    // Walks from the newest to the oldest, so the latest matching fault wins.
    for (qsizetype i = m_faults.size() - 1; i >= 0; --i) {
        ActiveFault& active = m_faults[i];
        if ((active.method != "*" && active.method != request.method) ||
            !active.pattern.match(segments))
            continue;
        // Such a fault ends with the first successful token refresh after its injection. It is
        // removed, and this request is served without a fault, even if an older one would match.
        if (active.fault.unauthorizedUntilRefresh &&
            m_accounts.refreshCount() != active.refreshCountAtInjection) {
            m_faults.removeAt(i);
            return std::nullopt;
        }
        // Copied first, because removeAt() invalidates the reference. With times at 2, the first
        // match leaves 1 and the second removes the fault; a value of 0 keeps it active until it
        // is replaced.
        FakeFault fault = active.fault;
        if (active.fault.times > 0 && --active.fault.times == 0)
            m_faults.removeAt(i);
        return fault;
    }
    return std::nullopt;
}

bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    RecordedRequest recorded = record(request);
    // The order matters: the request is stored, then announced, and only then is a fault looked
    // up. A listener can thus count this request and inject a fault that still applies to it.
    m_requests.append(recorded);
    emit requestRecorded();
    std::optional<FakeFault> fault = takeFault(recorded);
    // Has to be read before fault is moved into the lambda below.
    const auto delay = fault ? fault->delay : std::chrono::milliseconds(0);
    // Always answered from the event loop, never inside the server's read handler.
    QTimer::singleShot(
        delay, this,
        [this, recorded = std::move(recorded), fault = std::move(fault),
         reply = SocketReply(socket)]() mutable { respond(recorded, std::move(fault), reply); });
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    const RouteReply reply = replies::notFound(QStringLiteral("Not found"));
    SocketReply(socket).send(reply.status, reply.contentType, reply.body);
}

void FakeBackend::respond(const RecordedRequest& request, std::optional<FakeFault> fault,
                          SocketReply reply) {
    // The client may have hung up during the delay. The handler is then not run, so the request
    // has no effect on the world.
    if (!reply.isOpen())
        return;
    if (fault) {
        if (fault->held) {
            // Parked without its fault, so a later release answers it normally. This check comes
            // first and therefore wins over the other settings of the same fault.
            m_held.append({request, reply, false});
            return;
        }
        if (fault->dropConnection)
            return reply.drop();
        if (fault->status && !fault->answerAfterHandling)
            return reply.send(*fault->status, fault->contentType, fault->body, fault->headers);
        // Status 200 with JSON that breaks off midway: the transfer succeeds and the failure
        // appears only when the client parses the body.
        if (fault->malformedBody)
            return reply.send(200, "application/json", R"({"status": 200, "data": [{"id": 1,)");
        if (fault->unauthorizedUntilRefresh) {
            const RouteReply refused = replies::error(401, QStringLiteral("Unauthorized"));
            return reply.send(refused.status, refused.contentType, refused.body);
        }
    }
    // From here on the handler has run and its changes remain, even where the client then gets a
    // different answer or none.
    const RouteReply answer = dispatch(request);
    // Has to stand before the plain dropAfterHandling check, which would match as well and drop
    // the connection at once.
    if (fault && fault->dropAfterHandling && fault->dropOnRelease) {
        m_held.append({request, reply, true});
        return;
    }
    if (fault && fault->dropAfterHandling)
        return reply.drop();
    // Requires the fault to carry a status, which is dereferenced here without a check.
    if (fault && fault->answerAfterHandling)
        return reply.send(*fault->status, fault->contentType, fault->body, fault->headers);
    // The socket goes to the streams and stays open for later events, so no ordinary reply is
    // sent.
    if (answer.eventStream)
        return m_streams.open(reply.socket());
    reply.send(answer.status, answer.contentType, withFileUrls(answer.body));
}

// A handled request was waiting only to lose its connection. Any other is dispatched now, and so
// sees the world as it is at release, not as it was on arrival.
void FakeBackend::release(const HeldRequest& held) {
    SocketReply reply = held.reply;
    if (held.handled)
        reply.drop();
    else
        respond(held.request, std::nullopt, reply);
}

void FakeBackend::releaseHeldRequests() {
    // Emptying m_held before the loop keeps the list being walked separate from the one that new
    // requests are added to.
    const QList<HeldRequest> held = std::exchange(m_held, {});
    for (const HeldRequest& one : held)
        release(one);
}

void FakeBackend::refuseHeldRequests(int status, const QByteArray& body) {
    const QList<HeldRequest> held = std::exchange(m_held, {});
    for (const HeldRequest& one : held) {
        SocketReply reply = one.reply;
        // Already handled: its answer was to be lost, so a refusal cannot reach the client.
        if (one.handled)
            reply.drop();
        else
            respond(one.request, FakeFault::withStatus(status, body), reply);
    }
}

void FakeBackend::passOnHeldRequests() {
    const QList<HeldRequest> held = std::exchange(m_held, {});
    for (const HeldRequest& one : held) {
        // respond() gives up on a closed socket, so a request whose client has gone is dispatched
        // directly. It still takes effect and its answer is discarded.
        if (one.handled || one.reply.isOpen())
            release(one);
        else
            dispatch(one.request);
    }
}

void FakeBackend::releaseHeldRequestsTo(const QString& path) {
    QList<HeldRequest> released;
    // The matching requests leave m_held first and are then released in their order of arrival;
    // those to other paths stay held.
    m_held.removeIf([&](const HeldRequest& held) {
        if (held.request.path != path)
            return false;
        released.append(held);
        return true;
    });
    for (const HeldRequest& one : released)
        release(one);
}

// Sign-in is checked before the path, so an unknown address without a valid token gets 401, not
// 404. With one, a path known under another method gives 405. Public routes receive an empty
// userEmail even when the request carries a valid token.
RouteReply FakeBackend::dispatch(const RecordedRequest& request) {
    const QStringList segments = RoutePattern::segmentsOf(request.encodedPath);
    const auto match = m_routes.match(request.method, segments);
    const bool open = match && match->route->access == RouteAccess::Public;
    noteForeignToken(request);
    const QString email = open ? QString() : signedInEmail(request);
    if (!open && email.isEmpty())
        return replies::error(401, QStringLiteral("Unauthorized"));
    if (!match) {
        return m_routes.knowsPath(segments)
                   ? replies::error(405, QStringLiteral("Method not allowed"))
                   : replies::notFound(QStringLiteral("Not found"));
    }
    RouteRequest routed;
    routed.raw = request;
    routed.params = match->params;
    routed.query = QUrlQuery(QString::fromUtf8(request.query));
    routed.body = request.bodyJson().object();
    routed.userEmail = email;
    return match->route->handler(routed);
}

// An empty result stands for not signed in, whether the header is absent or the token is unknown,
// expired or revoked.
QString FakeBackend::signedInEmail(const RecordedRequest& request) const {
    const std::optional<QString> token = bearerToken(request);
    return token ? m_accounts.emailForToken(*token).value_or(QString()) : QString();
}

void FakeBackend::noteForeignToken(const RecordedRequest& request) {
    // Expired and revoked tokens were issued once and are not reported. An Authorization header of
    // another form counts as an empty token and is.
    if (!request.header("Authorization") ||
        m_accounts.wasIssued(bearerToken(request).value_or(QString())))
        return;
    const QString seen = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    m_foreignTokenRequests.append(seen);
    // The token itself stays out of the log: it may hold whatever memory the client sent.
    qWarning("fake backend: %s carries a bearer token this backend never issued", qPrintable(seen));
}

QByteArray FakeBackend::withFileUrls(QByteArray body) const {
    body.replace(ImageFiles::seedScheme, baseUrl().toString().toUtf8() + "files/");
    body.replace("fakevideos:", m_videoBaseUrl.isEmpty() ? baseUrl().toString().toUtf8() + "videos/"
                                                         : m_videoBaseUrl.toString().toUtf8());
    // Installer addresses of the seeded versions point at this backend's downloads.
    return body.replace("fakedownloads:", baseUrl().toString().toUtf8() + "downloads/");
}
