/*
 * Checks how a request started by EchoCubit ends in its state and signals, over the kit's HTTP
 * path. Each test builds its own KitBackend, plants a FakeFault for the path it will ask for, and
 * only then calls load(). The faults do two jobs: they choose the reply or failure, and by
 * delaying it they fix the order of events. After that the tests read state() and count the
 * stateChanged and effect signals.
 */
#include "core/abstract/effect.h"
#include "echo_cubit.h"
#include "kit_backend.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Builds the JSON error body by plain concatenation. The message goes in unescaped, so it must
// hold no quote or backslash, or the body stops being valid JSON.
QByteArray serverError(int status, const char* message) {
    return QByteArrayLiteral("{\"status\":") + QByteArray::number(status) +
           QByteArrayLiteral(",\"message\":\"") + message + QByteArrayLiteral("\"}");
}

} // namespace

// A holder's requests through the real HTTP path to the fake backend.
class HolderRequestsTest : public QObject {
    Q_OBJECT
private slots:
    void replyOrFailureReachesTheState_data() {
        QTest::addColumn<std::optional<FakeFault>>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("reply") << std::optional<FakeFault>() << "echo/salam"
                               << "";
        QTest::newRow("server's message")
            << std::optional(FakeFault::withStatus(400, serverError(400, "Kata tidak dikenal")))
            << ""
            << "Kata tidak dikenal";
        // The body has a status but no message, so the holder has to fall back to its general
        // text. The expected value goes through qtTrId as well, which keeps the row independent of
        // the loaded language.
        QTest::newRow("server without message")
            << std::optional(FakeFault::withStatus(400, "{\"status\":400}")) << ""
            << qtTrId("error_unknown");
        // Retried, then the transport's own text.
        QTest::newRow("dropped connection") << std::optional(FakeFault::dropped()) << ""
                                            << "Connection Error";
    }
    void replyOrFailureReachesTheState() {
        QFETCH(std::optional<FakeFault>, fault);
        QFETCH(QString, text);
        QFETCH(QString, error);
        KitBackend kit;
        // The fault has to be in place before load(), as it is matched by path when the request
        // comes in. The reply row carries no fault and gets the backend's normal echo.
        if (fault)
            kit.backend.injectFault(QStringLiteral("echo/salam"), *fault);
        EchoCubit holder(kit.api());
        QSignalSpy effects(&holder, &CubitBase::effect);

        holder.load(QStringLiteral("salam"));
        // Read with no event loop turn in between: load() must set loading before it returns. The
        // next line then waits for the request to end.
        QVERIFY(holder.state().loading);
        QTRY_VERIFY(!holder.state().loading);
        QCOMPARE(holder.state().text, text);
        QCOMPARE(holder.state().error, error);
        // A failure is also a one-off error toast with the same text.
        QCOMPARE(effects.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(effects.constFirst().constFirst().value<Effect>(), Effect::toastError(error));
    }

    void replyOfASupersededRequestIsDropped() {
        KitBackend kit;
        // Only the first request is held back, so its reply is due some 300 ms later than the
        // second one's and would overwrite it if it were still accepted.
        kit.backend.injectFault(QStringLiteral("echo/lama"), FakeFault::delayed(300ms));
        EchoCubit holder(kit.api());
        QList<EchoState> shown;
        connect(&holder, &CubitBase::stateChanged, this, [&] { shown.append(holder.state()); });

        holder.load(QStringLiteral("lama"));
        holder.load(QStringLiteral("baru"));
        // Both replies must be out before the state is judged. Checking after the first alone
        // would pass without the late one ever having been tried.
        QVERIFY(kit.waitForReplies(2));
        QCoreApplication::processEvents();

        QCOMPARE(holder.state().text, QStringLiteral("echo/baru"));
        // The final text alone could hide a brief flash of the old reply, so every state recorded
        // on the way is checked too.
        for (const EchoState& state : shown)
            QVERIFY2(state.text != QStringLiteral("echo/lama"), "the older reply was shown");
    }

    // A screen closes its holder, or destroys it with the page, while a request runs: the
    // late reply or failure changes nothing and signals nothing.
    void holderGoneWhileItsRequestRunsHearsNothing_data() {
        QTest::addColumn<bool>("destroy");
        QTest::addColumn<bool>("fails");
        QTest::newRow("closed, reply") << false << false;
        QTest::newRow("closed, failure") << false << true;
        QTest::newRow("destroyed, reply") << true << false;
        QTest::newRow("destroyed, failure") << true << true;
    }
    void holderGoneWhileItsRequestRunsHearsNothing() {
        QFETCH(bool, destroy);
        QFETCH(bool, fails);
        KitBackend kit;
        FakeFault fault =
            fails ? FakeFault::withStatus(400, serverError(400, "Gagal")) : FakeFault();
        // The delay applies to the reply and the failure rows alike, and keeps the request running
        // while the holder is closed or deleted below.
        fault.delay = 200ms;
        kit.backend.injectFault(QStringLiteral("echo/nanti"), fault);
        auto* holder = new EchoCubit(kit.api());
        QPointer<EchoCubit> alive(holder);
        holder->load(QStringLiteral("nanti"));
        // The spies start after load(), so the change to loading is not counted and the expected
        // number is exactly zero.
        QSignalSpy states(holder, &CubitBase::stateChanged);
        QSignalSpy effects(holder, &CubitBase::effect);

        if (destroy)
            delete holder;
        else
            holder->close();
        QVERIFY(kit.waitForReplies(1));
        QCoreApplication::processEvents();

        QCOMPARE(states.size(), 0);
        QCOMPARE(effects.size(), 0);
        // Deleting clears the QPointer, while close() must leave the object alive.
        QCOMPARE(alive.isNull(), destroy);
        if (!destroy) {
            // A closed holder keeps the state it had when it was closed, so loading stays true
            // even though the reply has come.
            QVERIFY(holder->state().loading);
            delete holder;
        }
    }
};

PELNARI_TEST(HolderRequestsTest)

#include "test_holder_requests.moc"
