/*
 * Gives the auto-reply tests a running app over a fake backend, and a way to record the states a
 * holder passes through. A test declares the world first and takes its holders' use cases from it,
 * so the holders are destroyed before the services they use. Faults are injected before the call
 * they should hit, and the recorded requests show afterwards what was sent.
 */
#pragma once

#include "core/abstract/cubit_base.h"
#include "core/services/http/network_access.h"
#include "support/inbox_action_fixture.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <memory>

// The app's locator over the fake backend in Indonesian, for the auto-reply holders. Every
// request is answered before the locator's services go.
struct AutoReplyWorld {
    InboxActionFixture app;
    // Declared after the app, so it counts finished replies from the end of the app's construction
    // and goes before the app does.
    QSignalSpy finished{&sharedNetworkAccessManager(), &QNetworkAccessManager::finished};

    AutoReplyWorld() {
        app.useScreenLanguage(QStringLiteral("id"));
        QCoreApplication::installTranslator(&app.texts->translator());
    }
    ~AutoReplyWorld() {
        // A held request would not finish by itself, so the release has to come before the wait.
        backend().releaseHeldRequests();
        (void)QTest::qWaitFor([this] { return finished.size() >= backend().requests().size(); },
                              20000);
        QCoreApplication::removeTranslator(&app.texts->translator());
    }

    FakeBackend& backend() { return app.backend(); }
    FakeWorld& world() { return backend().world(); }
    QList<RecordedRequest> sent(const QString& path) const {
        return app.app.http.backend.requestsTo(path);
    }
    qsizetype requests() const { return app.app.http.backend.requests().size(); }
    void answerNext(const QByteArray& method, const QString& pattern, int status,
                    const QByteArray& body) {
        backend().injectFault(method, pattern, FakeFault::withStatus(status, body).limitedTo(1));
    }
    // Every request of `method` to a path under `prefix`, in order.
    QList<RecordedRequest> sentUnder(const QByteArray& method, const QString& prefix) const {
        QList<RecordedRequest> out;
        for (const RecordedRequest& request : app.app.http.backend.requests()) {
            if (request.method == method && request.path.startsWith(prefix))
                out.append(request);
        }
        return out;
    }
};

// Records every state a holder announces.
template <typename Holder>
auto recordStates(Holder& holder) {
    auto states = std::make_shared<QList<std::decay_t<decltype(holder.state())>>>();
    // The holder is also the connection's context, so the captured reference is not used once the
    // holder is gone.
    QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                     [states, &holder] { states->append(holder.state()); });
    return states;
}
