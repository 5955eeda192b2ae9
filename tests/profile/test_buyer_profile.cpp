/*
 * Loads a buyer's profile through the real holder against a fake backend and checks the states it
 * publishes. The data-driven test runs one load per kind of reply and compares status, text and
 * profile. The other test overlaps two loads by holding back the first reply, then checks that the
 * late reply changes nothing. Each test builds its own fixture, so no injected fault reaches the
 * next one.
 */
#include "cubits/buyer_profile/buyer_profile_cubit.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The braces stand for whichever buyer id is asked for, so a fault set on this pattern hits the
// next profile request regardless of the buyer.
const QString profilePattern = QStringLiteral("buyer/{buyerId}/profile");

qint64 buyerIdOf(const QJsonObject& row) {
    return row.value(QStringLiteral("buyer_id")).toInteger();
}

} // namespace

class BuyerProfileTest : public QObject {
    Q_OBJECT

private slots:
    void getProfile_data() {
        QTest::addColumn<bool>("knownBuyer");
        QTest::addColumn<ActionReply>("reply");
        QTest::addColumn<int>("status");
        // Empty: the general error text.
        QTest::addColumn<QString>("message");

        const int loaded = int(DataStatusEnum::loaded);
        const int failed = int(DataStatusEnum::failed);
        QTest::newRow("seeded buyer") << true << ActionReply::served << loaded << "";
        QTest::newRow("unknown buyer")
            << false << ActionReply::served << failed << "Pembeli tidak ditemukan";
        QTest::newRow("refused with text")
            << true << ActionReply::refusedWithText << failed << serverRefusalText;
        QTest::newRow("refused without text") << true << ActionReply::refusedNoText << failed << "";
        QTest::newRow("unreadable reply") << true << ActionReply::unreadable << failed << "";
    }

    void getProfile() {
        QFETCH(bool, knownBuyer);
        QFETCH(ActionReply, reply);
        QFETCH(int, status);
        QFETCH(QString, message);

        InboxActionFixture fixture;
        const QJsonObject row = fixture.conversation(3);
        // Id 1 must stay out of the seeded buyers, or the "unknown buyer" row would load a profile
        // instead of failing.
        const qint64 buyerId = knownBuyer ? buyerIdOf(row) : 1;
        fixture.answerNext("GET", profilePattern, reply);
        BuyerProfileCubit cubit(fixture.get<GetBuyerProfileUseCase>());
        QList<BuyerProfileState> states;
        // The holder exposes just its current state, so each one is copied at the signal to check
        // the loading state afterwards.
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.getProfile(buyerId));

        // One load publishes exactly two states: loading, then the outcome.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QCOMPARE(int(cubit.state().status), status);
        // An empty expected text means the translated general error on a failed row, but really
        // empty on a loaded one.
        QCOMPARE(cubit.state().message, status == int(DataStatusEnum::failed) && message.isEmpty()
                                            ? qtTrId("error_unknown")
                                            : message);
        QCOMPARE(cubit.state().profile.has_value(), status == int(DataStatusEnum::loaded));
        if (cubit.state().profile) {
            QCOMPARE(cubit.state().profile->buyerId, buyerId);
            QCOMPARE(cubit.state().profile->buyerName,
                     row.value(QStringLiteral("buyer_name")).toString());
            QCOMPARE(cubit.state().profileValue().toMap().value(QStringLiteral("buyerName")),
                     row.value(QStringLiteral("buyer_name")).toVariant());
        }
        // A second load shows loading again.
        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        awaitTask(cubit.getProfile(buyerId));
        QVERIFY(published.size() >= 1);
    }

    // The agent moves on while the first buyer's profile is under way: only the second buyer's
    // profile shows, whenever the first reply arrives.
    void fastSwitchShowsTheLastBuyer() {
        InboxActionFixture fixture;
        const qint64 first = buyerIdOf(fixture.conversation(0));
        const qint64 second = buyerIdOf(fixture.conversation(1));
        // The limit of one holds back the first buyer's request alone; the second buyer's is
        // answered normally.
        fixture.backend().injectFault("GET", profilePattern, FakeFault::hanging().limitedTo(1));
        BuyerProfileCubit cubit(fixture.get<GetBuyerProfileUseCase>());

        QCoro::Task<> stale = cubit.getProfile(first);
        // Wait until the backend holds this request. Otherwise the second load could arrive first
        // and use up the single hang.
        QTRY_COMPARE(fixture.backend().heldRequestCount(), 1);
        awaitTask(cubit.getProfile(second));
        QCOMPARE(cubit.state().profile->buyerId, second);

        // Spying starts after the second load has ended, so any signal counted here comes from the
        // late reply.
        QSignalSpy published(&cubit, &CubitBase::stateChanged);
        fixture.backend().releaseHeldRequests();
        // Awaiting the first task to its end proves its reply was handled before the count of zero
        // is checked.
        awaitTask(std::move(stale));
        QCOMPARE(published.size(), 0);
        QCOMPARE(cubit.state().profile->buyerId, second);
    }
};

PELNARI_TEST(BuyerProfileTest)
#include "test_buyer_profile.moc"
