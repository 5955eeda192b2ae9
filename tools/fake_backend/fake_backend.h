#pragma once

#include "fake_accounts.h"
#include "fake_fault.h"
#include "recorded_request.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QUrl>

class SocketReply;

// A loopback backend for tests (in-process, port 0) and the demo. It keeps its data in
// memory, seeded from JSON files in the wire format, records every request, and misbehaves
// on request per path. Replies are written from the wire format, never by the app's records.
//
// Routes: POST auth/signin, POST auth/refresh-token, and "echo" (any method, any path below
// it), which answers with the request it received. Every route but the two sign-in ones wants
// a valid access token.
class FakeBackend : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit FakeBackend(QObject* parent = nullptr);
    ~FakeBackend() override;

    // Reads the seed files of `folder` (users.json). False with a reason on a bad file.
    bool loadSeed(const QString& folder, QString* error = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    // http://127.0.0.1:<port>/
    QUrl baseUrl() const;

    FakeAccounts& accounts() { return m_accounts; }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

    void injectFault(const QString& path, FakeFault fault);
    void clearFaults() { m_faults.clear(); }

signals:
    void requestRecorded();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct ActiveFault {
        FakeFault fault;
        int refreshCountAtInjection = 0;
    };

    std::optional<FakeFault> takeFault(const QString& path);
    void respond(const RecordedRequest& request, std::optional<FakeFault> fault, SocketReply reply);
    void route(const RecordedRequest& request, SocketReply& reply);
    void signIn(const RecordedRequest& request, SocketReply& reply);
    void refreshToken(const RecordedRequest& request, SocketReply& reply);
    void echo(const RecordedRequest& request, SocketReply& reply);
    bool isAuthorised(const RecordedRequest& request) const;

    FakeAccounts m_accounts;
    QList<RecordedRequest> m_requests;
    QHash<QString, ActiveFault> m_faults;
    quint16 m_port = 0;
};
