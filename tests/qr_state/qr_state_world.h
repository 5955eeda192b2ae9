#pragma once

#include "support/app_locator_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

// The app's locator over the fake backend, signed in as a seed user of our choosing: the
// account owner (role 1) or the agent (role 4).
struct QuickReplyHolderWorld {
    static inline const QString ownerEmail = QStringLiteral("dewi.lestari@toko-contoh.test");
    static inline const QString agentEmail = QStringLiteral("budi.santoso@toko-contoh.test");

    AppLocatorFixture app;
    QTemporaryDir files;

    explicit QuickReplyHolderWorld(bool asAgent = false) {
        if (!asAgent) {
            app.signIn();
            return;
        }
        const auto session =
            backend().accounts().signIn(agentEmail, QStringLiteral("rahasia-demo-2"));
        awaitTask(app.local().setToken(session->token));
        awaitTask(app.local().setRefreshToken(session->refreshToken));
    }

    template <typename T>
    T& get() {
        return app.get<T>();
    }
    FakeBackend& backend() { return app.http.backend; }
    FakeWorld& world() { return backend().world(); }
    qsizetype requestsTo(const QString& path) const {
        return app.http.backend.requestsTo(path).size();
    }
    QJsonObject lastBody(const QString& path) const {
        const auto requests = app.http.backend.requestsTo(path);
        return requests.isEmpty() ? QJsonObject() : requests.last().bodyJson().object();
    }

    // A small PNG picture on disk, as the picker gives it.
    QString pngFile(const QString& name = QStringLiteral("picked.png")) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return writeFile(files.path(), name, bytes);
    }
};

// Every state a holder publishes, in order.
template <typename Holder, typename State>
struct StateLog {
    QList<State> states;
    explicit StateLog(Holder& holder) {
        QObject::connect(&holder, &CubitBase::stateChanged, &holder,
                         [this, &holder] { states.append(holder.state()); });
    }
};
