/*
 * Calls the changelog, channel and chat repositories against a fake HTTP backend and checks what
 * they return, throw or send. A test builds its own AppLocatorFixture, signs in, changes the
 * backend's world, the stored user or the planned answer, and only then awaits the repository. The
 * backend is the shared point: it supplies the answers and records the requests, which the tenant
 * test reads back afterwards.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/domain/repositories/changelog_repository.h"
#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/repositories/chat_repository.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

// What repositories add to the data source's answer.
class RepositoryRulesTest : public QObject {
    Q_OBJECT
private slots:
    void emptyVersionListIsAnError() {
        AppLocatorFixture fx;
        fx.signIn();
        fx.http.backend.world().changelogs = QJsonArray();
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 awaitTask(fx.get<ChangelogRepository>().getLatestVersion()));
    }

    void latestVersionIsTheFirstListed() {
        AppLocatorFixture fx;
        fx.signIn();
        const AppVersionEntity latest = awaitTask(fx.get<ChangelogRepository>().getLatestVersion());
        const QJsonObject first = fx.http.backend.world().changelogs.first().toObject();
        QCOMPARE(latest.version, first.value(QStringLiteral("version")).toString());
    }

    void missingIssueCountIsZero() {
        AppLocatorFixture fx;
        fx.signIn();
        // The answer is a valid 200 whose data object is empty, so the 0 below comes from the
        // absent count and not from a failed request.
        fx.http.backend.injectFault(
            "GET", QStringLiteral("channel/status_count/{channelId}"),
            FakeFault::withStatus(200, QByteArrayLiteral(R"({"status":200,"data":{}})")));
        QCOMPARE(awaitTask(fx.get<ChannelRepository>().getTotalChannelIssue(64)), qint64(0));
    }

    // The sync monitor asks for the signed-in user's tenant, the empty one without a user.
    void syncMonitorSendsTheTenant_data() {
        QTest::addColumn<QString>("userJson");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("no user") << QString() << QByteArray("tenant_id=");
        QTest::newRow("user without tenant")
            << QStringLiteral(R"({"user_id":3,"email":"a@b.test","name":"Ana","role_id":1})")
            << QByteArray("tenant_id=");
        // The space in "t 7" has to travel percent-encoded, because the recorded query is compared
        // undecoded: "tenant_id=t%207".
        QTest::newRow("user with tenant")
            << QStringLiteral(
                   R"({"user_id":3,"email":"a@b.test","name":"Ana","role_id":1,"tenant_id":"t 7"})")
            << QByteArray("tenant_id=t%207");
    }
    void syncMonitorSendsTheTenant() {
        QFETCH(QString, userJson);
        QFETCH(QByteArray, query);
        AppLocatorFixture fx;
        fx.signIn();
        // An empty row skips the write and leaves the store as signIn left it. The write comes
        // before the monitor call, which has to find the tenant already stored.
        if (!userJson.isEmpty())
            awaitTask(fx.local().setUser(userJson));
        try {
            awaitTask(fx.get<ChatRepository>().monitorSyncChatGlobal());
        } catch (const std::exception&) {
            // The seed knows no such tenant; only the request matters here.
        }
        const QList<RecordedRequest> sent =
            fx.http.backend.requestsTo(QStringLiteral("chat/sync/conversation/status"));
        // The count is checked first: a failed QCOMPARE leaves the test, so first() is not reached
        // on an empty list.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().query, query);
    }
};

PELNARI_TEST(RepositoryRulesTest)
#include "test_repository_rules.moc"
