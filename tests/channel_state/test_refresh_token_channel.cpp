/*
 * Runs a cubit that renews a store's marketplace access against a fake backend and checks the
 * states it passes through, the requests it sends and the lines it logs. Each test row builds its
 * own world, whose constructor starts recording states before the test makes the one call under
 * test. The test waits until the last recorded state is no longer loading, then compares the final
 * state with the row. Log capture starts just before the call and ends before the comparisons, in
 * the tests that look at the log.
 */
#include "cubits/refresh_token_channel/refresh_token_channel_cubit.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "support/captured_messages.h"
#include "support/inbox_action_fixture.h"
#include "support/optional_metatypes.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = RefreshTokenChannelState::Kind;

// The members depend on their order: the cubit is built from use cases that the fixture hands out,
// so the fixture must be declared first, which also makes it outlive the cubit.
struct RefreshWorld {
    InboxActionFixture app;
    RefreshTokenChannelCubit cubit{app.get<RefreshTokenUseCase>(),
                                   app.get<ConnectOmnichannelStoreUseCase>()};
    QList<RefreshTokenChannelState> states;

    // The connection is made before a test can call the cubit, so the loading state that opens a
    // run is recorded too. The lambda captures this, so the object has to stay where it was built.
    RefreshWorld() {
        QObject::connect(&cubit, &CubitBase::stateChanged, &cubit,
                         [this] { states.append(cubit.state()); });
    }
    // An empty list counts as not settled. Without that check a wait could end before the cubit
    // had changed state at all, and states.first() would then read from an empty list.
    bool settled() const { return !states.isEmpty() && !states.last().loading(); }
    // Counts what the backend received on every path, so a result of 0 shows that nothing at all
    // was sent, not just nothing to one address.
    qsizetype requests() const { return app.app.http.backend.requests().size(); }
};

// Sets only the two ids. A test that needs the back-office id adds it to the result itself.
ChannelStoreEntity storeOf(std::optional<qint64> channelId, std::optional<qint64> storeId) {
    ChannelStoreEntity store;
    store.channelId = channelId;
    store.storeId = storeId;
    return store;
}

// Ends the capture; true when no parts are asked for or one line holds them all.
bool loggedOnce(std::optional<CapturedMessages>& log, const QStringList& parts) {
    // The texts are copied out first because the reset on the next line destroys the capture that
    // holds them.
    QStringList lines = log->texts;
    log.reset();
    // Each pass keeps only the lines that also hold the next part, so all parts must stand in the
    // same line. With the parts "Token kedaluwarsa" and "422", two lines holding one part each
    // leave 0 lines and fail, and the full line logged twice leaves 2 and fails as well.
    for (const QString& part : parts)
        lines = lines.filter(part);
    // With no parts the result is true whatever was logged, so such rows say nothing about the
    // log.
    return parts.isEmpty() || lines.size() == 1;
}

} // namespace

class RefreshTokenChannelTest : public QObject {
    Q_OBJECT

private slots:
    // Only the backend's "success" is a renewal; every failure ends in the failed state and
    // logs its reason once: the answer's status and text.
    void refreshToken_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<qint64>("storeId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply"); // empty: the fake backend's own
        // Used only together with a reply of the row's own; when the reply is empty no fault is
        // injected and this number is not read.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("logged");
        // The path ends in the row's store id and names the marketplace, so a request found there
        // proves both the choice made from the channel id (4 gives lazada) and the id passed on.
        const QString lazada = u"marketplace/private/lazada/refresh_token/701"_s;
        QTest::newRow("Lazada renewed") << qint64(4) << qint64(701) << lazada << QByteArray() << 200
                                        << int(Kind::success) << u"success"_s << QStringList();
        QTest::newRow("Shopee renewed")
            << qint64(64) << qint64(603) << u"marketplace/private/shopee/refresh_token/603"_s
            << QByteArray() << 200 << int(Kind::success) << u"success"_s << QStringList();
        QTest::newRow("Tokopedia renewed")
            << qint64(128) << qint64(503) << u"marketplace/private/tokopedia/refresh_token/503"_s
            << QByteArray() << 200 << int(Kind::success) << u"success"_s << QStringList();
        QTest::newRow("TikTok Shop renewed")
            << qint64(131076) << qint64(802) << u"marketplace/private/tiktok/refresh_token/802"_s
            << QByteArray() << 200 << int(Kind::success) << u"success"_s << QStringList();
        // The comparison with "success" is case-sensitive: a 200 reply with "Success" still fails.
        // The quotes in the expected log part show that the text is logged quoted.
        QTest::newRow("other text")
            << qint64(4) << qint64(701) << lazada
            << QByteArray(R"({"status":200,"message":"Success"})") << 200 << int(Kind::failedKind)
            << u"failed"_s << QStringList{u"200"_s, u"\"Success\""_s};
        QTest::newRow("no text") << qint64(4) << qint64(701) << lazada
                                 << QByteArray(R"({"status":200})") << 200 << int(Kind::failedKind)
                                 << u"failed"_s << QStringList{u"answered 200"_s};
        // The text of a refusal reaches the state's message; the next row, with the same status
        // but no text, falls back to "failed".
        QTest::newRow("server text")
            << qint64(4) << qint64(701) << lazada
            << QByteArray(R"({"status":422,"message":"Token kedaluwarsa"})") << 422
            << int(Kind::failedKind) << u"Token kedaluwarsa"_s
            << QStringList{u"Token kedaluwarsa"_s, u"422"_s};
        QTest::newRow("server without text")
            << qint64(4) << qint64(701) << lazada << QByteArray(R"({"status":422})") << 422
            << int(Kind::failedKind) << u"failed"_s << QStringList{u"422"_s};
        // The body is valid JSON but an array instead of an object, so it has neither a status nor
        // a message to read.
        QTest::newRow("unreadable") << qint64(4) << qint64(701) << lazada << QByteArray("[]") << 200
                                    << int(Kind::failedKind) << u"failed"_s << QStringList();
    }
    void refreshToken() {
        QFETCH(qint64, channelId);
        QFETCH(qint64, storeId);
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, logged);
        RefreshWorld world;
        if (!reply.isEmpty())
            world.app.backend().injectFault("GET", path,
                                            FakeFault::withStatus(status, reply).limitedTo(1));
        // The capture starts only now, so messages logged while the world was being built don't
        // count.
        std::optional<CapturedMessages> log(std::in_place);
        world.cubit.refreshTokenChannel(storeOf(channelId, storeId));
        QTRY_VERIFY(world.settled());
        QCOMPARE(loggedOnce(log, logged), true);
        // Exactly two states are allowed, loading and then the result; a repeated or intermediate
        // state fails here.
        QCOMPARE(world.states.size(), 2);
        QVERIFY(world.states.first().loading());
        QCOMPARE(world.cubit.state().kind, kind);
        QCOMPARE(world.cubit.state().message, message);
        const auto sent = world.app.app.http.backend.requestsTo(path);
        // One request per call: a failed renewal is not tried again by itself.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
    }

    // Stores without an id of their own, and channels that are no marketplace, send nothing.
    void refusedLocally_data() {
        QTest::addColumn<std::optional<qint64>>("channelId");
        QTest::addColumn<std::optional<qint64>>("storeId");
        // A missing id, 0 and -1 are three ways of having no store id, and all must be refused
        // alike.
        QTest::newRow("no store id") << std::optional<qint64>(64) << std::optional<qint64>();
        QTest::newRow("store 0") << std::optional<qint64>(64) << std::optional<qint64>(0);
        QTest::newRow("store -1") << std::optional<qint64>(64) << std::optional<qint64>(-1);
        // The store id is valid in this row and the next, so only the channel can be the reason
        // for the refusal.
        QTest::newRow("channel 2") << std::optional<qint64>(2) << std::optional<qint64>(603);
        QTest::newRow("no channel") << std::optional<qint64>() << std::optional<qint64>(603);
    }
    void refusedLocally() {
        QFETCH(std::optional<qint64>, channelId);
        QFETCH(std::optional<qint64>, storeId);
        RefreshWorld world;
        world.cubit.refreshTokenChannel(storeOf(channelId, storeId));
        QTRY_VERIFY(world.settled());
        QCOMPARE(world.cubit.state(), RefreshTokenChannelState::of(Kind::failedKind, u"failed"_s));
        QCOMPARE(world.requests(), 0);
    }

    // The back office connects the store again: any 200 reply is success, whatever its text;
    // a store without a back-office id sends nothing. A failure logs its reason in one line:
    // the answer's status and text, or the missing back-office store.
    void backOfficeRenewal_data() {
        QTest::addColumn<std::optional<qint64>>("omniStoreId");
        QTest::addColumn<QByteArray>("reply");
        // Doubles as a marker: 0 means that the row expects no request, any other value that it
        // expects exactly one.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("connected") << std::optional<qint64>(9101) << QByteArray() << 200
                                   << int(Kind::success) << u"success"_s << QStringList();
        QTest::newRow("200 without message")
            << std::optional<qint64>(9101) << QByteArray(R"({"status":200})") << 200
            << int(Kind::success) << u"success"_s << QStringList();
        // No fault is injected here because the reply is empty; the 404 and its text come from the
        // fake backend, which has no store 9999.
        QTest::newRow("unknown store")
            << std::optional<qint64>(9999) << QByteArray() << 404 << int(Kind::failedKind)
            << u"Toko tidak ditemukan"_s << QStringList{u"Toko tidak ditemukan"_s, u"404"_s};
        QTest::newRow("no back-office id")
            << std::optional<qint64>() << QByteArray() << 0 << int(Kind::failedKind) << u"failed"_s
            << QStringList{u"no back-office store"_s};
        QTest::newRow("back-office id -1")
            << std::optional<qint64>(-1) << QByteArray() << 0 << int(Kind::failedKind)
            << u"failed"_s << QStringList{u"no back-office store"_s};
    }
    void backOfficeRenewal() {
        QFETCH(std::optional<qint64>, omniStoreId);
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QStringList, logged);
        RefreshWorld world;
        const QString path = u"channel/pelnari/connect"_s;
        if (!reply.isEmpty())
            world.app.backend().injectFault("POST", path,
                                            FakeFault::withStatus(status, reply).limitedTo(1));
        // The channel and store ids stay valid and the same in every row, so the outcome depends
        // on the back-office id and the reply alone.
        ChannelStoreEntity store = storeOf(128, 503);
        store.omniStoreId = omniStoreId;
        std::optional<CapturedMessages> log(std::in_place);
        world.cubit.refreshTokenOmniChannel(store);
        QTRY_VERIFY(world.settled());
        QCOMPARE(loggedOnce(log, logged), true);
        QVERIFY(world.states.first().loading());
        QCOMPARE(world.cubit.state().kind, kind);
        QCOMPARE(world.cubit.state().message, message);
        const auto sent = world.app.app.http.backend.requestsTo(path);
        QCOMPARE(sent.size(), status == 0 ? 0 : 1);
        // The optional id is dereferenced only when something was sent. The row without an id has
        // already been held to 0 requests by the count above, so it never gets here with an empty
        // optional.
        if (!sent.isEmpty())
            QCOMPARE(sent.first().bodyJson().object(),
                     (QJsonObject{{u"store_id"_s, *omniStoreId}}));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its generated meta-object code has to be included
// here, after the class definition.
PELNARI_TEST(RefreshTokenChannelTest)
#include "test_refresh_token_channel.moc"
