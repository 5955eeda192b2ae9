#pragma once

#include "core/abstract/cubit_base.h"
#include "core/services/ui_context.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/user/user_entity.h"
#include "l10n/app_localizations.h"
#include "support/app_locator_fixture.h"
#include "support/appear_limit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

// How the backend answers an inbox action's request.
enum class ActionReply {
    served,          // the fake backend's own answer
    refusedWithText, // 422 with a "message"
    refusedNoText,   // 422 without one
    unreadable,      // 200 whose body is no object: an error that is not the server's
    gatewayPage,     // a gateway's 503 page in place of the service's answer
};
Q_DECLARE_METATYPE(ActionReply)

inline const QString serverRefusalText = QStringLiteral("Ditolak oleh server");

// The app's locator over the fake backend on 127.0.0.1, signed in as the first seed user, with
// the screen's language chosen per test.
struct InboxActionFixture {
    AppLocatorFixture app;
    std::unique_ptr<AppLocalizations> texts;

    InboxActionFixture() { app.signIn(); }
    ~InboxActionFixture() { UiContext::instance().setLocalizations(nullptr); }

    template <typename T>
    T& get() {
        return app.get<T>();
    }
    FakeBackend& backend() { return app.http.backend; }

    // "en" or "id": a screen in that language; "": no screen (the root has no locale).
    void useScreenLanguage(const QString& code) {
        texts = code.isEmpty() ? nullptr : AppLocalizations::lookup(code);
        UiContext::instance().setLocalizations(texts.get());
    }

    // The seed user in the account cache, as start-up leaves it after sign-in.
    void cacheSeedUser() {
        UserEntity user;
        user.userId = 101;
        user.tenantId = QStringLiteral("tenant-demo-7");
        get<AccountHelper>().setUser(user);
    }

    // The next request of `method` to `pattern` gets `reply`.
    void answerNext(const QByteArray& method, const QString& pattern, ActionReply reply) {
        QByteArray body;
        int status = 422;
        switch (reply) {
        case ActionReply::served:
            return;
        case ActionReply::refusedWithText:
            body = QJsonDocument(QJsonObject{{QStringLiteral("status"), 422},
                                             {QStringLiteral("message"), serverRefusalText}})
                       .toJson(QJsonDocument::Compact);
            break;
        case ActionReply::refusedNoText:
            body = R"({"status":422})";
            break;
        case ActionReply::unreadable:
            status = 200;
            body = "[]";
            break;
        case ActionReply::gatewayPage:
            status = 503;
            body = "<html><body>Service Unavailable</body></html>";
            break;
        }
        FakeFault fault = FakeFault::withStatus(
            status, body, reply == ActionReply::gatewayPage ? "text/html" : "application/json");
        fault.times = 1;
        backend().injectFault(method, pattern, fault);
    }

    qsizetype requestsTo(const QString& path) const {
        return app.http.backend.requestsTo(path).size();
    }
    QJsonObject lastBody(const QString& path) const {
        const auto requests = app.http.backend.requestsTo(path);
        return requests.isEmpty() ? QJsonObject() : requests.last().bodyJson().object();
    }
    // A seeded conversation.
    QJsonObject conversation(int index = 0) {
        return backend().world().conversations.rows().at(index);
    }

    // Starts a request of `holder` that the backend holds, then the same request again, which
    // the server refuses, then lets the held answer arrive: the number of states the older
    // answer published (-1 when the first request never reached the backend).
    qsizetype statesFromReplacedRequest(CubitBase& holder, const QByteArray& method,
                                        const QString& pattern,
                                        const std::function<QCoro::Task<>()>& start) {
        backend().injectFault(method, pattern, FakeFault::hanging().limitedTo(1));
        QCoro::Task<> older = start();
        if (!QTest::qWaitFor([this] { return backend().heldRequestCount() == 1; }, appearLimitMs))
            return -1;
        answerNext(method, pattern, ActionReply::refusedWithText);
        awaitTask(start());
        QSignalSpy published(&holder, &CubitBase::stateChanged);
        backend().releaseHeldRequests();
        awaitTask(std::move(older));
        return published.size();
    }
};
