#pragma once

#include "feature/domain/account/account_helper.h"
#include "support/inbox_action_fixture.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QUrlQuery>

// The app's locator over the fake backend, signed in as the seed Super Admin (101), with the
// holders' texts in Indonesian, the backend's team replaced at will and the request log read
// back.
struct AgentWorld : InboxActionFixture {
    std::unique_ptr<AppLocalizations> indonesian = AppLocalizations::lookup(QStringLiteral("id"));

    AgentWorld() {
        QCoreApplication::installTranslator(&indonesian->translator());
        signedInAs(101, 1);
    }
    ~AgentWorld() { QCoreApplication::removeTranslator(&indonesian->translator()); }

    // The cached signed-in user, as start-up leaves it; the backend's row follows the role.
    void signedInAs(qint64 userId, qint64 roleId) {
        UserEntity user;
        user.userId = userId;
        user.email = userId == 101 ? seedEmail() : QStringLiteral("user%1@toko.test").arg(userId);
        user.roleId = roleId;
        get<AccountHelper>().setUser(user);
        if (QJsonObject* row = backend().world().userByEmail(seedEmail()))
            row->insert(QStringLiteral("role_id"), roleId);
    }

    // The seed user plus `count` agents 201, 202, ...; `superAdmins` of them with role 1.
    void team(int count, int superAdmins = 0) {
        FakeWorld& world = backend().world();
        world.users.removeWhere([](const QJsonObject& row) {
            return row.value(QStringLiteral("user_id")).toInteger() != 101;
        });
        for (int n = 1; n <= count; ++n)
            world.users.insert(
                {{QStringLiteral("user_id"), 200 + n},
                 {QStringLiteral("email"), QStringLiteral("agen%1@toko.test").arg(n)},
                 {QStringLiteral("name"), QStringLiteral("Agen %1").arg(n)},
                 {QStringLiteral("role_id"), n <= superAdmins ? 1 : 4},
                 {QStringLiteral("is_active"), n % 2 == 0}});
    }

    void groups(int count) {
        FakeWorld& world = backend().world();
        world.groups.removeWhere([](const QJsonObject&) { return true; });
        for (int n = 1; n <= count; ++n)
            world.groups.insert({{QStringLiteral("group_name"), QStringLiteral("Grup %1").arg(n)},
                                 {QStringLiteral("agent_ids"), QJsonArray()},
                                 {QStringLiteral("store_ids"), QJsonArray()}});
    }

    QList<QUrlQuery> queriesTo(const QString& path) const {
        QList<QUrlQuery> queries;
        for (const RecordedRequest& request : app.http.backend.requestsTo(path))
            queries.append(QUrlQuery(QString::fromUtf8(request.query)));
        return queries;
    }
    // "page/pageSize" of every request to `path`.
    QString pagesAsked(const QString& path) const {
        QStringList pages;
        for (const QUrlQuery& query : queriesTo(path))
            pages.append(query.queryItemValue(QStringLiteral("page")) + QLatin1Char('/') +
                         query.queryItemValue(QStringLiteral("pageSize")));
        return pages.join(QLatin1Char(','));
    }
    QList<QJsonObject> bodiesTo(const QString& path) const {
        QList<QJsonObject> bodies;
        for (const RecordedRequest& request : app.http.backend.requestsTo(path))
            bodies.append(request.bodyJson().object());
        return bodies;
    }
};
