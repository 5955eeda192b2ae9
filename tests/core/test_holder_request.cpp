/*
 * Runs coroutine tasks through a cubit's request call and checks what ends up in the cubit's
 * state. A probe cubit turns each outcome into a new state: a reply is appended to a list, a
 * failure is stored beside the replies. Gates keep tasks suspended, so a test decides the order in
 * which they end, and a task that throws supplies the failures. The state is polled with the QTRY
 * macros, which run the event loop until the expected value shows.
 */
#include "core/abstract/cubit.h"
#include "core/exceptions/box_exception.h"
#include "core/exceptions/server_exception.h"
#include "core/services/http/transport_error.h"
#include "support/test_registry.h"

#include <QCoro/QCoroSignal>
#include <QTest>
#include <exception>

// A table column of failures.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Opens once; requests waiting on it go on.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

// The gate is held by reference and must outlive the suspended task, while the text is kept in the
// coroutine frame. A QCoro task runs at once up to its first suspension, so it is already waiting
// when the call returns and a later emit is not missed.
QCoro::Task<QString> textAfter(Gate& gate, QString text) {
    co_await qCoro(&gate, &Gate::opened);
    co_return text;
}

QCoro::Task<> nothingAfter(Gate& gate) {
    co_await qCoro(&gate, &Gate::opened);
}

QCoro::Task<QString> failing(std::exception_ptr error) {
    std::rethrow_exception(error);
    // Never reached, but a co_return makes the function a coroutine: the exception then ends up in
    // the task and reaches whoever awaits it, instead of leaving the call itself.
    co_return QString();
}

struct ProbeState {
    QStringList replies;
    // Empty again after a reply, as the success callbacks build the state with {} here; a failure
    // keeps the replies so far.
    std::optional<RequestFailure> failure;
    bool operator==(const ProbeState&) const = default;
};

class ProbeCubit : public Cubit<ProbeState> {
public:
    ProbeCubit()
        : Cubit(ProbeState{}) {}

    // The lane m_requests is inherited, so these fetches and the work put on saves run on
    // different lanes.
    void fetch(QCoro::Task<QString> work) { fetch(m_requests, std::move(work)); }
    void fetch(RequestLane& lane, QCoro::Task<QString> work) {
        request(
            lane, std::move(work),
            [this](QString reply) {
                emitState(ProbeState{state().replies + QStringList{reply}, {}});
            },
            [this](const RequestFailure& failure) {
                emitState(ProbeState{state().replies, failure});
            });
    }
    void save(RequestLane& lane, QCoro::Task<> work) {
        request(
            lane, std::move(work),
            [this] {
                emitState(ProbeState{state().replies + QStringList{QStringLiteral("saved")}, {}});
            },
            [](const RequestFailure&) {});
    }

    RequestLane saves;
};

} // namespace

class HolderRequestTest : public QObject {
    Q_OBJECT
private slots:
    // The handler set in a test below captures a local counter by reference. cleanup() runs after
    // each data row, also when a check returned early, so no later test calls into a dead counter.
    void cleanup() { setUncaughtErrorHandler({}); }

    // Failures keep the server's or the transport's text; anything else shows the general
    // text and is logged as a fault. Only a server's refusal gives the server's own text.
    void failureBecomesTheTextForTheUser_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::optional<int>>("statusCode");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<std::optional<QString>>("serverMessage");
        const QString unknown = qtTrId("error_unknown");
        QTest::newRow("server message")
            << std::make_exception_ptr(ServerException(QStringLiteral("Toko tidak ditemukan"), 404))
            << "Toko tidak ditemukan" << std::optional(404) << false
            << std::optional(QStringLiteral("Toko tidak ditemukan"));
        // Shows the same general text as the box store row, but it is still a server's refusal and
        // is not logged.
        QTest::newRow("server without message")
            << std::make_exception_ptr(ServerException(std::nullopt, std::nullopt)) << unknown
            << std::optional<int>() << false << std::optional<QString>();
        QTest::newRow("transport")
            << std::make_exception_ptr(TransportError(TransportErrorKind::receiveTimeout))
            << transportErrorText(TransportErrorKind::receiveTimeout) << std::optional<int>()
            << false << std::optional<QString>();
        QTest::newRow("box store")
            << std::make_exception_ptr(BoxException(QStringLiteral("[getAll] BOX: rusak")))
            << unknown << std::optional<int>() << true << std::optional<QString>();
    }
    void failureBecomesTheTextForTheUser() {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, message);
        QFETCH(std::optional<int>, statusCode);
        QFETCH(bool, logged);
        QFETCH(std::optional<QString>, serverMessage);
        int reported = 0;
        setUncaughtErrorHandler([&reported](std::exception_ptr) { ++reported; });
        ProbeCubit holder;
        holder.fetch(failing(error));
        // On a timeout this returns from the test, so the lines below dereference an optional that
        // is set.
        QTRY_VERIFY(holder.state().failure);
        QCOMPARE(holder.state().failure->message, message);
        QCOMPARE(holder.state().failure->statusCode, statusCode);
        QCOMPARE(reported, logged ? 1 : 0);
        QCOMPARE(holder.state().failure->serverMessage(), serverMessage);
    }

    // A newer request on a lane drops the older one's reply, even when the older one ends
    // last; other lanes are untouched.
    void newerRequestOnALaneDropsTheOlderReply() {
        ProbeCubit holder;
        Gate first, side, second;
        holder.fetch(textAfter(first, QStringLiteral("first")));
        holder.save(holder.saves, nothingAfter(side));
        holder.fetch(textAfter(second, QStringLiteral("second")));

        // The older fetch ends last on purpose: without the drop, the replies would be second,
        // saved, first.
        emit second.opened();
        emit side.opened();
        emit first.opened();
        QTRY_COMPARE(holder.state().replies,
                     (QStringList{QStringLiteral("second"), QStringLiteral("saved")}));
    }
};

PELNARI_TEST(HolderRequestTest)
#include "test_holder_request.moc"
