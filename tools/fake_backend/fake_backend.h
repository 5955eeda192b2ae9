#pragma once

#include "fake_accounts.h"
#include "fake_fault.h"
#include "fake_secret_store.h"
#include "recorded_request.h"
#include "routing/route_table.h"
#include "socket_reply.h"

#include "streaming/event_streams.h"
#include "world/fake_world.h"
#include "world/image_files.h"

#include <QAbstractHttpServer>
#include <QList>
#include <QUrl>

// A loopback backend for tests (in-process, port 0) and the demo. It serves every route of
// the app's endpoint catalogue from a seeded world kept in memory (tools/fake_backend/seed),
// records every request and misbehaves on request by method and path pattern. Replies are
// written from the wire format, never by the app's records.
//
// Every route but sign-in, token refresh, the password-reset calls and the image files wants
// a valid access token. The secret store's record is served too (fake_secret_store.h). "echo" (any
// method, any path below it) answers with the request.
// "chat/session/list/stream" is an event stream that stays open; the public "fake/stream/..."
// routes control it (the backend listens on loopback only), and the public "fake/fault" sets
// and clears faults for the demo.
class FakeBackend : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakeBackend(QObject* parent = nullptr);
    ~FakeBackend() override;

    // Reads the seed files of `folder`: users.json with the accounts, and the world's files.
    // False with a reason on a bad file.
    bool loadSeed(const QString& folder, QString* error = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    // http://127.0.0.1:<port>/
    QUrl baseUrl() const;
    // Where seeded video addresses point: this backend's "videos/" unless set. A test whose
    // player reads on the thread that serves replies points them at a backend of its own.
    void setVideoBaseUrl(const QUrl& url) { m_videoBaseUrl = url; }

    FakeAccounts& accounts() { return m_accounts; }
    FakeWorld& world() { return m_world; }
    FakeSecretStore& secretStore() { return m_secretStore; }

    // The open event streams: push, split, silence, drop.
    EventStreams& eventStreams() { return m_streams; }
    const RouteTable& routeTable() const { return m_routes; }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }
    // Requests ("METHOD path") whose bearer token this backend never handed out: a client that
    // sends anything but the token it was given.
    const QStringList& foreignTokenRequests() const { return m_foreignTokenRequests; }

    // A fault on one exact (decoded) path, whatever the method.
    void injectFault(const QString& path, FakeFault fault);
    // A fault on every path that matches `pattern` ("chat/session/{buyerId}/reply") under
    // `method` ("*" for any). The latest injected fault that matches wins.
    void injectFault(const QByteArray& method, const QString& pattern, FakeFault fault);
    void clearFaults() { m_faults.clear(); }

    // Requests held by a hanging fault, or handled with their drop held, still unanswered.
    qsizetype heldRequestCount() const { return m_held.size(); }
    // Answers every held request as if no fault had been there; one already handled drops.
    void releaseHeldRequests();
    // Answers, the same way, the held requests to one path (as `requestsTo` names it).
    void releaseHeldRequestsTo(const QString& path);
    // Handles every held request as a proxy that passes it on late would, also one whose client
    // has gone meanwhile (killed, say); a client still there gets its answer.
    void passOnHeldRequests();
    // Answers every held request with `status` and `body` instead of handling it: a refusal
    // that comes only when the test lets it.
    void refuseHeldRequests(int status, const QByteArray& body);

signals:
    void requestRecorded();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct ActiveFault {
        QByteArray method;
        RoutePattern pattern;
        FakeFault fault;
        int refreshCountAtInjection = 0;
    };

    std::optional<FakeFault> takeFault(const RecordedRequest& request);
    void respond(const RecordedRequest& request, std::optional<FakeFault> fault, SocketReply reply);
    RouteReply dispatch(const RecordedRequest& request);
    QString signedInEmail(const RecordedRequest& request) const;
    void noteForeignToken(const RecordedRequest& request);
    QByteArray withFileUrls(QByteArray body) const;

    FakeAccounts m_accounts;
    QUrl m_videoBaseUrl;
    FakeWorld m_world;
    ImageFiles m_images;
    FakeSecretStore m_secretStore;

    EventStreams m_streams{m_world};
    RouteTable m_routes;
    QList<RecordedRequest> m_requests;
    QStringList m_foreignTokenRequests;
    struct HeldRequest {
        RecordedRequest request;
        SocketReply reply;
        // Handled already: released, its connection drops unanswered.
        bool handled = false;
    };
    void release(const HeldRequest& held);

    QList<HeldRequest> m_held;
    QList<ActiveFault> m_faults;
    quint16 m_port = 0;
};
