/*
 * Drives use cases through the app's locator against a fake HTTP backend and checks both their
 * answers and the requests they send. Each test builds its own AppLocatorFixture, signs in, gets a
 * use case with fx.get and waits for its coroutine with awaitTask. The backend plays three parts:
 * its world holds the data served, injected faults spoil a chosen answer, and its request log
 * shows what was sent. The exact request counts rely on signIn leaving nothing in that log.
 */
#include "core/exceptions/argument_error.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/message/resend_chat_param.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"
#include "feature/domain/usecases/chat/edit_message_use_case.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "feature/domain/usecases/chat/resend_message_use_case.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

class UseCasesTest : public QObject {
    Q_OBJECT
private slots:
    // The latest published version, or none whatever goes wrong on the way.
    void latestVersionOrNone_data() {
        QTest::addColumn<bool>("published");
        // When false, the fault column goes unread and the default FakeFault only fills the row.
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<FakeFault>("fault");
        QTest::newRow("published") << true << false << FakeFault();
        QTest::newRow("none published") << false << false << FakeFault();
        QTest::newRow("server error")
            << true << true
            << FakeFault::withStatus(500, QByteArrayLiteral(R"({"status":500,"message":"x"})"));
        QTest::newRow("refused") << true << true
                                 << FakeFault::withStatus(
                                        422, QByteArrayLiteral(R"({"status":422,"message":"x"})"));
        QTest::newRow("unreachable") << true << true << FakeFault::dropped();
        QTest::newRow("not json") << true << true << FakeFault::malformed();
        // The status is 200, so the answer passes as a success and only the text where a list
        // belongs can lead to none.
        QTest::newRow("data is no list")
            << true << true
            << FakeFault::withStatus(200, QByteArrayLiteral(R"({"status":200,"data":"v2"})"));
    }
    void latestVersionOrNone() {
        QFETCH(bool, published);
        QFETCH(bool, faulty);
        QFETCH(FakeFault, fault);
        AppLocatorFixture fx;
        fx.signIn();
        // World and fault must be set before invoke, because the backend answers from them during
        // the call.
        if (!published)
            fx.http.backend.world().changelogs = QJsonArray();
        if (faulty)
            fx.http.backend.injectFault("GET", QStringLiteral("changelogs"), fault);

        const std::optional<AppVersionEntity> latest =
            awaitTask(fx.get<GetLatestAppVersionUseCase>().invoke());
        // A failing row needs awaitTask to return an empty optional, since an exception would
        // leave the test here. "refused" expects true && !true, so none.
        QCOMPARE(latest.has_value(), published && !faulty);
        if (latest)
            QCOMPARE(latest->version, fx.http.backend.world()
                                          .changelogs.first()
                                          .toObject()
                                          .value(QStringLiteral("version"))
                                          .toString());
    }

    // A forwarding use case answers with what the chain below it read.
    void forwardingUseCaseAnswersFromTheBackend() {
        AppLocatorFixture fx;
        fx.signIn();
        const QList<TagEntity> tags = awaitTask(fx.get<GetTagListUseCase>().invoke(TagsParam()));
        // Without this check two empty lists would compare equal and prove nothing.
        QVERIFY(!tags.isEmpty());
        // This second read skips the use case and asks the data source directly, which accounts
        // for the two requests counted next.
        QCOMPARE(tags, awaitTask(fx.get<RemoteDataSource>().getTags(TagsParam())));
        QCOMPARE(fx.http.backend.requestsTo(QStringLiteral("chat/tags")).size(), 2);
    }

    void resendPostsToTheMessagesPath() {
        AppLocatorFixture fx;
        fx.signIn();
        ResendChatParam param;
        param.buyerId = 7;
        param.messageId = 42;
        try {
            awaitTask(fx.get<ResendMessageUseCase>().invoke(param));
        } catch (const ServerException&) {
            // The seed has no buyer 7; only the request matters here.
        }
        const QList<RecordedRequest>& sent = fx.http.backend.requests();
        // Checked before first(), which must not be called on an empty list; QCOMPARE leaves the
        // test when it fails.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().path, QStringLiteral("chat/session/7/resend/42"));
    }

    void editWithoutContentSendsNothing() {
        AppLocatorFixture fx;
        fx.signIn();
        ResendChatParam param;
        param.buyerId = 7;
        param.messageId = 42;
        // The task is made outside the macro, so the ArgumentError has to travel inside it and
        // come out in awaitTask; thrown straight from invoke it would escape the test.
        QCoro::Task<QString> edit = fx.get<EditMessageUseCase>().invoke(param);
        // QCoro::Task can only be moved, so edit is spent after this line.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, awaitTask(std::move(edit)));
        QVERIFY(fx.http.backend.requests().isEmpty());
    }

    // Only the channel of the store query counts; without one nothing is sent.
    void omnichannelStoresSendOnlyTheChannel() {
        AppLocatorFixture fx;
        fx.signIn();
        ChannelStoreParam param;
        param.search = QStringLiteral("toko");
        param.page = 3;
        param.status = QStringLiteral("issue");
        QVERIFY_THROWS_EXCEPTION(ArgumentError,
                                 awaitTask(fx.get<GetOmnichannelStoreUseCase>().invoke(param)));
        // An empty log here also means that the single request counted below comes from the second
        // call.
        QVERIFY(fx.http.backend.requests().isEmpty());

        // The same param keeps its search, page and status, so the exact query match below shows
        // that they are dropped.
        param.channelId = 128;
        awaitTask(fx.get<GetOmnichannelStoreUseCase>().invoke(param));
        const QList<RecordedRequest>& sent = fx.http.backend.requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("channel/pelnari"));
        QCOMPARE(sent.first().query, QByteArray("channel_id=128"));
    }
};

PELNARI_TEST(UseCasesTest)
#include "test_use_cases.moc"
