/*
 * Drives a stream manager through connecting, losing its stream, pausing, retrying and giving up.
 * Faults, drops and raw text go in at the fake backend; results are read from the manager's state,
 * retry count and signals, from the number of stream requests the backend saw, and from the delays
 * pending on the test clock. Pauses and time limits run on that clock, while the traffic needs the
 * event loop, so a test waits for a state or an open stream before it moves the time on.
 */
#include "support/stream_fixture.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using State = SseConnectionState;
using Delays = std::vector<std::chrono::milliseconds>;

namespace {

const QString streamPath = QStringLiteral("chat/session/list/stream");

} // namespace

// The stream's connection rules against the fake backend, on a test clock.
class SseManagerTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<StreamFixture> m_fx;

    SseManager& manager() { return *m_fx->manager; }
    // Waits for both ends, the manager's state and the one stream open at the backend, so that
    // text pushed or a drop ordered next has a stream to act on.
    void connectAndWait() {
        manager().connect();
        QVERIFY(m_fx->reaches(State::connected));
        QVERIFY(m_fx->streamsOpen(1));
    }

private slots:
    // QtTest calls this before each row of a data-driven test too, so request counts, retry counts
    // and pending delays start afresh.
    void init() { m_fx = std::make_unique<StreamFixture>(); }
    void cleanup() { m_fx.reset(); }

    void deliversEventsWithTheSessionToken() {
        QSignalSpy events(&manager(), &SseManager::message);
        connectAndWait();
        const RecordedRequest request = m_fx->http.backend.requestsTo(streamPath).first();
        QCOMPARE(request.header("Authorization").value_or(QByteArray()),
                 "Bearer " + m_fx->http.tokens.token->toUtf8());
        // Pieces cut inside a line and inside a character still give one whole event.
        EventStreams& streams = m_fx->http.backend.eventStreams();
        streams.splitNextInto({9, 21});
        streams.pushRaw("id: 5\nevent: message\ndata: {\"t\":\"\xF0\x9F\x98\x80\"}\n\n");
        QVERIFY(events.wait(10000));
        QCOMPARE(events.size(), 1);
        const auto message = events.first().first().value<SseMessage>();
        QCOMPARE(message.data, QString::fromUtf8("{\"t\":\"\xF0\x9F\x98\x80\"}"));
        QCOMPARE(manager().retryCount(), 0);
    }

    // Calls twice while the connection is being made and once when it stands; the single recorded
    // request shows that neither case opens a second stream.
    void connectIsIdempotent() {
        manager().connect();
        manager().connect();
        QVERIFY(m_fx->reaches(State::connected));
        manager().connect();
        QVERIFY(m_fx->streamsOpen(1));
        QCOMPARE(m_fx->streamRequests(), 1);
    }

    // 2, 4, 6 s after the first, second and third failure; data alone (a comment) leaves the
    // count, a delivery the listener confirms resets it.
    void backOffGrowsAndResets() {
        m_fx->http.backend.injectFault(streamPath, FakeFault::withStatus(500, "{}"));
        manager().connect();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY(m_fx->reaches(State::waiting));
            QCOMPARE(manager().retryCount(), attempt);
            // The whole list is compared, so the pause must be the only thing pending: the limit
            // on waiting for an answer has to be gone by now.
            QCOMPARE(m_fx->clock.pendingDelays(), Delays{std::chrono::seconds(2 * attempt)});
            QCOMPARE(m_fx->streamRequests(), attempt);
            m_fx->clock.advance(std::chrono::seconds(2 * attempt) - 1ms);
            QCOMPARE(m_fx->streamRequests(), attempt);
            // The fault stays until it is cleared. Cleared before the last 1 ms, it lets the
            // fourth request, the one the third pause leads to, succeed.
            if (attempt == 3)
                m_fx->http.backend.clearFaults();
            m_fx->clock.advance(1ms);
        }
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(manager().retryCount(), 3);
        QCOMPARE(m_fx->streamRequests(), 4);
        QSignalSpy events(&manager(), &SseManager::message);
        // A block with only a comment still reaches the message signal, as an event with no id,
        // name or data, so the spy can tell when the ping has been read.
        m_fx->http.backend.eventStreams().pushRaw(": ping\n\n");
        QVERIFY(events.wait(10000));
        QCOMPARE(manager().retryCount(), 3);
        manager().confirmDelivery();
        QCOMPARE(manager().retryCount(), 0);
    }

    // A server that accepts the stream and closes it at once, again and again, is not asked
    // every 2 s for ever: the pause keeps growing.
    void connectedThenClosedKeepsBackingOff() {
        manager().connect();
        // Nothing here confirms a delivery or lets time pass while the stream is open, so all
        // three losses count: 2, 4, then 6 s.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY(m_fx->reaches(State::connected));
            QVERIFY(m_fx->streamsOpen(1));
            m_fx->http.backend.eventStreams().dropAll();
            QVERIFY(m_fx->reaches(State::waiting));
            QCOMPARE(m_fx->clock.pendingDelays(), Delays{std::chrono::seconds(2 * attempt)});
            m_fx->clock.advance(std::chrono::seconds(2 * attempt));
        }
    }

    // A connection that stayed open worked: each routine loss of a quiet stream pauses 2 s, and
    // it never gives up. One that ends sooner keeps backing off.
    void connectionThatWorkedStartsTheCountAgain_data() {
        QTest::addColumn<std::chrono::milliseconds>("openFor");
        QTest::addColumn<bool>("worked");
        QTest::newRow("open long enough")
            << std::chrono::milliseconds(SseManager::workingAfter) << true;
        QTest::newRow("ended just before")
            << std::chrono::milliseconds(SseManager::workingAfter) - 1ms << false;
    }
    // Each loss comes after openFor on an open stream. With the full time the count starts again,
    // so every loss gives 1 and a pause of 2 s; with 1 ms less the count runs from 1 to 6 and the
    // last pause is 12 s.
    void connectionThatWorkedStartsTheCountAgain() {
        QFETCH(std::chrono::milliseconds, openFor);
        QFETCH(bool, worked);
        manager().connect();
        // Two losses more than maxRetries would end in givenUp if the count did not start again.
        // The other row has to stay within maxRetries, since a loss beyond it gives up instead of
        // waiting.
        const int losses = worked ? SseManager::maxRetries + 2 : 6;
        for (int loss = 1; loss <= losses; ++loss) {
            QVERIFY(m_fx->reaches(State::connected));
            QVERIFY(m_fx->streamsOpen(1));
            m_fx->clock.advance(openFor);
            m_fx->http.backend.eventStreams().dropAll();
            QVERIFY(m_fx->reaches(State::waiting));
            const int expected = worked ? 1 : loss;
            QCOMPARE(manager().retryCount(), expected);
            QCOMPARE(m_fx->clock.pendingDelays(), Delays{std::chrono::seconds(2 * expected)});
            m_fx->clock.advance(std::chrono::seconds(2 * expected));
        }
        QVERIFY(m_fx->reaches(State::connected));
    }

    // A connection made after a loss or a stop says so: what was sent meanwhile never comes.
    // The first one does not.
    void resumedAfterALossOrAStop() {
        QSignalSpy resumed(&manager(), &SseManager::resumed);
        connectAndWait();
        QCOMPARE(resumed.size(), 0);
        m_fx->http.backend.eventStreams().dropAll();
        QVERIFY(m_fx->reaches(State::waiting));
        QCOMPARE(resumed.size(), 0);
        m_fx->clock.advance(2s);
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(resumed.size(), 1);
        // This way needs no clock step: the stop has taken effect when setNetwork(false) returns,
        // and the network's return connects without a pause.
        m_fx->setNetwork(false);
        QCOMPARE(manager().connectionState(), State::stopped);
        m_fx->setNetwork(true);
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(resumed.size(), 2);
    }

    // A server (or proxy) that takes the request and never answers is a lost connection after
    // 30 s, retried like any other.
    void unansweredRequestIsALoss() {
        FakeFault held;
        held.held = true;
        m_fx->http.backend.injectFault(streamPath, held);
        manager().connect();
        QTRY_COMPARE(m_fx->http.backend.heldRequestCount(), 1);
        // The request is at the backend by now, so what runs out is the wait for an answer. The
        // states are compared without waiting, as the limit takes effect inside advance().
        m_fx->clock.advance(SseManager::answerLimit - 1ms);
        QCOMPARE(manager().connectionState(), State::connecting);
        m_fx->clock.advance(1ms);
        QCOMPARE(manager().connectionState(), State::waiting);
        QCOMPARE(m_fx->clock.pendingDelays(), Delays{2s});
        m_fx->http.backend.clearFaults();
        m_fx->clock.advance(2s);
        QVERIFY(m_fx->reaches(State::connected));
    }

    // A 401 is retried like a 500. Each of the first maxRetries failures leads to a pause, and the
    // failure after the last pause leads to givenUp: maxRetries + 1 requests in all, while the
    // count stays at maxRetries.
    void givesUpAfterTheLastAttempt() {
        m_fx->http.backend.injectFault(streamPath, FakeFault::withStatus(401, "{}"));
        manager().connect();
        for (int attempt = 1; attempt <= SseManager::maxRetries; ++attempt) {
            QVERIFY(m_fx->reaches(State::waiting));
            m_fx->clock.advance(std::chrono::seconds(2 * attempt));
        }
        QVERIFY(m_fx->reaches(State::givenUp));
        QCOMPARE(manager().retryCount(), SseManager::maxRetries);
        QVERIFY(m_fx->clock.pendingDelays().empty());
        QCOMPARE(m_fx->streamRequests(), SseManager::maxRetries + 1);
    }

    void serverCloseAndDropReconnect_data() {
        QTest::addColumn<bool>("silentFirst");
        QTest::newRow("dropped") << false;
        QTest::newRow("silent, then dropped") << true;
    }
    void serverCloseAndDropReconnect() {
        QFETCH(bool, silentFirst);
        connectAndWait();
        m_fx->http.backend.eventStreams().setSilent(silentFirst);
        m_fx->http.backend.eventStreams().dropAll();
        QVERIFY(m_fx->reaches(State::waiting));
        QCOMPARE(m_fx->clock.pendingDelays(), Delays{2s});
        m_fx->http.backend.eventStreams().setSilent(false);
        m_fx->clock.advance(2s);
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(m_fx->streamRequests(), 2);
    }

    // Any data, comments included, keeps the connection; 30 s of nothing ends it.
    void silenceOfThirtySecondsReconnects() {
        connectAndWait();
        QSignalSpy events(&manager(), &SseManager::message);
        m_fx->clock.advance(25s);
        m_fx->http.backend.eventStreams().pushRaw(": ping\n\n");
        // The ping must have arrived before the clock moves again, or it would not count as data
        // within the first 30 s.
        QVERIFY(events.wait(10000));
        // At 55 s, 30 s after the ping, the connection still stands; at 60 s it is lost. The end
        // thus comes more than 30 s and at most 35 s after the last data in this run.
        m_fx->clock.advance(30s);
        QCOMPARE(manager().connectionState(), State::connected);
        m_fx->clock.advance(5s);
        QCOMPARE(manager().connectionState(), State::waiting);
        QVERIFY(m_fx->streamsOpen(0));
        m_fx->clock.advance(2s);
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(m_fx->streamRequests(), 2);
    }

    void noReconnectAfterDisconnect_data() {
        QTest::addColumn<bool>("duringPause");
        QTest::newRow("while connected") << false;
        QTest::newRow("during a reconnect pause") << true;
    }
    void noReconnectAfterDisconnect() {
        QFETCH(bool, duringPause);
        connectAndWait();
        if (duringPause) {
            m_fx->http.backend.eventStreams().dropAll();
            QVERIFY(m_fx->reaches(State::waiting));
        }
        manager().disconnect();
        QCOMPARE(manager().connectionState(), State::stopped);
        QVERIFY(m_fx->streamsOpen(0));
        QVERIFY(m_fx->clock.pendingDelays().empty());
        m_fx->clock.advance(10min);
        // A returning network does not undo a disconnect either.
        QSignalSpy reported(m_fx->connectivity.get(), &ConnectivityChecker::statusChanged);
        m_fx->setNetwork(false);
        m_fx->setNetwork(true);
        // Waits until both changes were reported, so that the unchanged state below is the
        // response to the returned network and not too early a look.
        QTRY_COMPARE(reported.size(), 2);
        QCOMPARE(manager().connectionState(), State::stopped);
        QCOMPARE(m_fx->streamRequests(), 1);
    }

    // connect() during a pause starts now, and the pause no longer fires a second stream.
    void connectCancelsThePause() {
        connectAndWait();
        m_fx->http.backend.eventStreams().dropAll();
        QVERIFY(m_fx->reaches(State::waiting));
        manager().connect();
        QVERIFY(m_fx->reaches(State::connected));
        // The pause that connect() replaced was due 2 s on, well inside this minute. The two
        // requests are the first connection's and the one connect() made.
        m_fx->clock.advance(1min);
        QVERIFY(m_fx->streamsOpen(1));
        QCOMPARE(m_fx->streamRequests(), 2);
    }

    // Losing the network is a stop, not a failure with a pause: a minute on the clock brings no
    // request. Unlike after disconnect(), the network's return alone opens the stream again.
    void networkLossStopsAndReturnResumes() {
        connectAndWait();
        m_fx->setNetwork(false);
        QCOMPARE(manager().connectionState(), State::stopped);
        QVERIFY(m_fx->streamsOpen(0));
        m_fx->clock.advance(1min);
        QCOMPARE(m_fx->streamRequests(), 1);
        m_fx->setNetwork(true);
        QVERIFY(m_fx->reaches(State::connected));
        QCOMPARE(m_fx->streamRequests(), 2);
    }

    // A block that is not UTF-8 is skipped; the stream stays open and later events arrive on
    // the same connection.
    void malformedTextIsSkipped() {
        QSignalSpy events(&manager(), &SseManager::message);
        connectAndWait();
        int stateChanges = 0;
        QObject scope;
        // Counts every change, as a short drop and reconnect would leave the final state looking
        // untouched. The lambda is tied to scope, which is declared after stateChanges and so
        // destroyed first, ending the connection while the counter still exists.
        connect(&manager(), &SseManager::connectionStateChanged, &scope, [&] { ++stateChanges; });
        m_fx->http.backend.eventStreams().pushRaw("data: ok\n\ndata: \xC3(\n\n");
        QTRY_COMPARE(events.size(), 1);
        m_fx->http.backend.eventStreams().pushRaw("data: later\n\n");
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(events.at(1).first().value<SseMessage>().data, QStringLiteral("later"));
        QCOMPARE(stateChanges, 0);
        QCOMPARE(manager().connectionState(), State::connected);
        QCOMPARE(m_fx->streamRequests(), 1);
        QVERIFY(m_fx->clock.pendingDelays().size() <= 1); // the silence watch only
    }

    // A block over the size limit drops the connection; events read just before it do not
    // count as a working stream, so the pause keeps growing.
    void overlongBlockAfterEventsKeepsBackingOff() {
        manager().connect();
        // Over the limit even without the field name, and with no line end, so the block never
        // completes.
        const QByteArray endless = "data: " + QByteArray(SseParser::maxPendingBytes + 1, 'x');
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY(m_fx->reaches(State::connected));
            QVERIFY(m_fx->streamsOpen(1));
            // The complete event and the oversized block go out together. The event is not
            // confirmed, so the count still climbs 1, 2, 3.
            m_fx->http.backend.eventStreams().pushRaw("data: again\n\n" + endless);
            QVERIFY(m_fx->reaches(State::waiting));
            QCOMPARE(manager().retryCount(), attempt);
            m_fx->clock.advance(std::chrono::seconds(2 * attempt));
        }
    }

    // The closed state is final: neither connect() nor the network's return leaves it, and no
    // second request is made.
    void closeEndsEverything() {
        connectAndWait();
        manager().close();
        manager().connect();
        m_fx->setNetwork(false);
        m_fx->setNetwork(true);
        QCOMPARE(manager().connectionState(), State::closed);
        QVERIFY(m_fx->streamsOpen(0));
        QCOMPARE(m_fx->streamRequests(), 1);
    }
};

PELNARI_TEST(SseManagerTest)
#include "test_sse_manager.moc"
