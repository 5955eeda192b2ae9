/*
 * Checks that one instance runs per user and that later starts pass their arguments to it.
 * RunningInstance plays the first instance inside the test process, while later starts are real
 * programs, a raw socket or a sender thread. A launch travels from the socket through
 * SingleInstance to the plugin and on to LinkSource, which announces a link if it finds one.
 * Signal spies at both ends tell a launch that arrived from a link that was announced.
 */
#include "core/hand_over_client.h"
#include "core/hand_over_frame.h"
#include "core/platform/link_source.h"
#include "core/protocol_handler_plugin.h"
#include "core/single_instance.h"
#include "host_process_env.h"
#include "support/test_registry.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtEndian>

using namespace std::chrono_literals;

namespace {

// The running instance's side as the program wires it: the instance, the protocol-handler
// plugin on an engine stand-in, and the application's link source listening to it.
struct RunningInstance {
    // The location is worked out as this member is built, so a PrivateUser must already exist, or
    // the lock and socket would land outside the test's folder.
    SingleInstance instance{InstanceLocation::forCurrentUser()};
    QObject engine;
    // Relies on engine being declared before it, since the initialiser takes its address; the
    // engine is also where listenTo() looks for the plugin.
    ProtocolHandlerPlugin* plugin = new ProtocolHandlerPlugin({}, &engine);
    LinkSource links;

    // Connects before listening, so no launch can arrive unheard. The steps after it stop at the
    // first failure: without the claim there is no listening, and without listening the link
    // source is not attached.
    bool start() {
        QObject::connect(&instance, &SingleInstance::launchReceived, plugin,
                         &ProtocolHandlerPlugin::deliverLaunch);
        return instance.claim() && instance.listen() && links.listenTo(&engine);
    }
};

// Gives a raw peer a header with a length of its choice, which the regular sender would refuse to
// encode.
QByteArray frameHeader(quint32 payloadBytes) {
    QByteArray bytes(handOverFrame::headerBytes, '\0');
    qToBigEndian(payloadBytes, bytes.data());
    return bytes;
}

} // namespace

// Tests that claim or listen create their PrivateUser first, so it outlives the instances and
// programs that use its folder.
class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsItsLinkToTheRunningInstanceAndEnds() {
        PrivateUser user;
        RunningInstance a;
        QVERIFY(a.start());
        QSignalSpy links(&a.links, &LinkSource::linkReceived);

        QProcess b;
        user.startProgram(b, {QStringLiteral("pnchat://active?key=abc")});
        // The first instance lives on this thread, so the wait has to keep the event loop running;
        // a blocking wait would stop it from taking the hand-over.
        QVERIFY(waitForEnd(b, processLimitMs));
        // Exit code 1 also stands for a failed start, so the error output is checked as well.
        QVERIFY(!b.readAllStandardError().contains("did not take"));
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.exitCode(), 1);

        // The later program may end before the signal has been delivered here, so the count is
        // awaited.
        QTRY_COMPARE(links.count(), 1);
        QCOMPARE(links.at(0).at(0).toUrl(), QUrl(QStringLiteral("pnchat://active?key=abc")));
    }

    void laterStartWithoutLinkAnnouncesNoLink() {
        PrivateUser user;
        RunningInstance a;
        QVERIFY(a.start());
        QSignalSpy launches(&a.instance, &SingleInstance::launchReceived);
        QSignalSpy links(&a.links, &LinkSource::linkReceived);

        QProcess b;
        user.startProgram(b, {});
        QVERIFY(waitForEnd(b, processLimitMs));
        QVERIFY(!b.readAllStandardError().contains("did not take"));
        QCOMPARE(b.exitCode(), 1);
        QTRY_COMPARE(launches.count(), 1);
        QCOMPARE(launches.at(0).at(0).toStringList(), QStringList());
        // Checked after the launch has arrived; earlier, a count of zero would prove nothing.
        QCOMPARE(links.count(), 0);
    }

    void realProgramTakesALaterStartsLink() {
        PrivateUser user;
        QProcess a;
        user.startProgram(a, {});
        QVERIFY(a.waitForStarted());
        const QString socket = user.runtimeFolder() + QStringLiteral("/pelnari_chat.socket");
        // The socket's appearance shows that the first program is listening. Starting the second
        // one sooner could let it become the running instance itself.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), processLimitMs);

        QProcess b;
        user.startProgram(b, {QStringLiteral("pnchat://active?key=abc")});
        QVERIFY(waitForEnd(b, processLimitMs));
        QVERIFY(!b.readAllStandardError().contains("did not take"));
        QCOMPARE(b.exitCode(), 1);

        // The application logs the link it heard of, with its key hidden.
        const QString log = user.home() + QStringLiteral("/Documents/PelnariChat/.logs/.app_log_") +
                            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                            QStringLiteral(".txt");
        // Gives an empty text while the log cannot be opened, so the wait below goes on until the
        // file exists and has the line.
        auto readLog = [&] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            readLog().contains(QStringLiteral("Link received: pnchat://active?key=***\n")),
            processLimitMs);
        QVERIFY(!readLog().contains(QStringLiteral("abc")));
        // Taking over a link must not end the instance that received it.
        QCOMPARE(a.state(), QProcess::Running);
        stopProgram(a);
    }

    void secondClaimFailsWhileTheFirstRuns() {
        PrivateUser user;
        SingleInstance first(InstanceLocation::forCurrentUser());
        QVERIFY(first.claim());
        SingleInstance second(InstanceLocation::forCurrentUser());
        QVERIFY(!second.claim());
        // Both instances are in this process, so the holder named by the lock is the test itself.
        QCOMPARE(second.runningProcessId(), QCoreApplication::applicationPid());

        // An instance that has run for a day still holds its lock.
        QFile lock(first.location().lockFile);
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // Sets the lock file's time back by a day. If age alone made a lock stale, the third claim
        // would succeed.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
        lock.close();
        SingleInstance third(InstanceLocation::forCurrentUser());
        QVERIFY(!third.claim());
    }

    void socketIsPrivateToTheUser() {
        PrivateUser user;
        RunningInstance a;
        QVERIFY(a.start());
        const QFileInfo socket(a.instance.listeningName());
        // The socket must lie directly in the private runtime folder.
        QCOMPARE(socket.absolutePath(), QFileInfo(user.runtimeFolder()).absoluteFilePath());
        QVERIFY(socket.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Masks out the owner's bits: neither group nor others may have any access.
        QCOMPARE(socket.permissions() & others, QFile::Permissions());
    }

    void handOverOverTheLimitIsRefusedWhole() {
        PrivateUser user;
        RunningInstance a;
        QVERIFY(a.start());
        QSignalSpy launches(&a.instance, &SingleInstance::launchReceived);

        // A peer that announces more than the limit is cut off before sending it.
        QLocalSocket peer;
        peer.connectToServer(a.instance.location().serverName);
        QVERIFY(peer.waitForConnected());
        // Announces one byte more than the limit but sends just 64, so the refusal has to come
        // from the header and not from counting what arrived.
        peer.write(frameHeader(handOverFrame::maxPayloadBytes + 1) + QByteArray(64, 'a'));
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(launches.count(), 0);

        // A hand-over of exactly the limit still arrives.
        const QString fits(handOverFrame::maxPayloadBytes - 1, QLatin1Char('a'));
        // The sender blocks as a later start does, so it runs beside this thread's loop.
        bool delivered = false;
        // The thread writes delivered through a reference, so it is read only after isFinished()
        // has turned true.
        std::unique_ptr<QThread> sender(QThread::create(
            [&] { delivered = handOverLaunch(a.instance.location().serverName, {fits}, 30s); }));
        sender->start();
        QTRY_COMPARE(launches.count(), 1);
        QCOMPARE(launches.at(0).at(0).toStringList(), QStringList{fits});
        QTRY_VERIFY(sender->isFinished());
        QVERIFY(delivered);
    }

    void launchesBeforeTheApplicationListensAreKept() {
        QObject engine;
        auto* plugin = new ProtocolHandlerPlugin({QStringLiteral("pnchat://first")}, &engine);
        plugin->deliverLaunch({QStringLiteral("pnchat://second?key=1")});
        plugin->deliverLaunch({QStringLiteral("--no-link")});

        LinkSource links;
        QSignalSpy received(&links, &LinkSource::linkReceived);
        QVERIFY(links.listenTo(&engine));
        // The arguments given at construction become the initial link and are not announced by
        // signal, which is why the count below is 1 and not 2.
        QCOMPARE(links.initialLink(), QUrl(QStringLiteral("pnchat://first")));
        // Of the two kept launches, the one without a link causes no signal. The wait allows for
        // delivery after listenTo() has returned.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toUrl(), QUrl(QStringLiteral("pnchat://second?key=1")));

        plugin->deliverLaunch({QStringLiteral("pnchat://third")});
        // Once the link source listens, a launch is announced within the call, so no wait is
        // needed.
        QCOMPARE(received.count(), 2);
    }

    void linkSourceWithoutTheHostListensToNothing() {
        QObject engine;
        LinkSource links;
        // An engine without the plugin and a null engine both give false, and the initial link
        // stays empty.
        QVERIFY(!links.listenTo(&engine));
        QVERIFY(!links.listenTo(nullptr));
        QVERIFY(links.initialLink().isEmpty());
    }
};

PELNARI_TEST(SingleInstanceTest)
#include "test_single_instance.moc"
