/*
 * Drives replies, edits and deletes through the sender of a ThreadFixture and compares three
 * results: the states it emits, the rows the thread shows and the records left in the
 * failed-message box. The fixture forwards the sender's states to the thread, so one send
 * exercises both cubits and the fake HTTP backend. init() builds a fresh fixture, attaches the
 * recorders and loads the buyer's thread before a test body runs. A fault has to be injected
 * before the request it should hit. One reply gives an initialReply and then an updateReply, hence
 * the checks on steps 0 and 1.
 */
#include "core/exceptions/box_exception.h"
#include "core/exceptions/server_exception.h"
#include "core/services/http/network_access.h"
#include "core/services/http/transport_error.h"
#include "core/services/ui_context.h"
#include "cubits/message/reply_failure_code.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"
#include "thread_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

// The braces belong to the route pattern handed to injectFault(); nothing here replaces them with
// an id.
const QString replyPattern = QStringLiteral("chat/session/{buyerId}/reply");

// Reduces the steps to their kinds so that one comparison covers order, missing steps and extra
// ones.
QList<int> kinds(const QList<MessageState>& steps) {
    QList<int> out;
    for (const MessageState& step : steps)
        out.append(step.kind);
    return out;
}

} // namespace

// Replies from the optimistic row to the confirmed or failed one, through the real HTTP path.
class MessageSendingTest : public QObject {
    Q_OBJECT
private:
    // Rebuilt by init() and dropped by cleanup(), so box, thread and injected faults do not carry
    // over between tests.
    std::unique_ptr<ThreadFixture> m_fx;
    // Copies taken at each change, because the sender itself exposes just its latest state.
    QList<MessageState> m_steps;
    QList<Effect> m_effects;
    // Owns the texts that UiContext is given as a raw pointer, so it has to outlive the test body
    // that sets them.
    std::unique_ptr<AppLocalizations> m_texts;

    // The sender is the context object, so both connections end with it, and a sender made later
    // by openHolders() is not recorded. The fixture connected its forwarding first and Qt calls
    // slots in connection order, so the thread has been handed a step before it lands in m_steps.
    void record() {
        QObject::connect(m_fx->sender.get(), &CubitBase::stateChanged, m_fx->sender.get(),
                         [this] { m_steps.append(m_fx->sender->state()); });
        QObject::connect(m_fx->sender.get(), &CubitBase::effect, m_fx->sender.get(),
                         [this](const Effect& effect) { m_effects.append(effect); });
    }
    // The box file refuses every new record as SQLite does on a full disk; it still reads.
    bool fillDisk() {
        const QString connection = QStringLiteral("full disk");
        bool filled = false;
        {
            // The inner block ends the life of the database handle and the query before
            // removeDatabase(), which expects that nothing uses the connection any more.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_fx->app.dir.filePath(
                QStringLiteral("boxes/%1.sqlite").arg(HiveService::boxFailedMessage)));
            // The trigger is stored in the file, so it also applies to the connection the box
            // uses. It needs an existing records table; without one exec() returns false and the
            // caller's QVERIFY stops the test.
            filled =
                db.open() && QSqlQuery(db).exec(QStringLiteral(
                                 "CREATE TRIGGER full_disk BEFORE INSERT ON records "
                                 "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
        }
        QSqlDatabase::removeDatabase(connection);
        return filled;
    }
    // Picks the reply requests out of all recorded traffic, such as the history load from init(),
    // and keeps their recorded order. A body that is not a JSON object comes out as an empty
    // object.
    QList<QJsonObject> replyBodies() {
        QList<QJsonObject> out;
        for (const RecordedRequest& request : m_fx->app.http.backend.requests()) {
            if (request.path.endsWith(QStringLiteral("/reply")))
                out.append(QJsonDocument::fromJson(request.body).object());
        }
        return out;
    }

private slots:
    // Qt Test runs all test functions on one object, so the lists must be emptied by hand.
    // record() needs the new sender and therefore follows the fixture.
    void init() {
        m_fx = std::make_unique<ThreadFixture>();
        m_steps.clear();
        m_effects.clear();
        record();
        QVERIFY(m_fx->load(ThreadFixture::buyer));
    }
    // Runs after a failed check too, so UiContext does not keep pointing at m_texts when a test
    // returns early.
    void cleanup() {
        UiContext::instance().setLocalizations(nullptr);
        m_fx.reset();
    }

    // Two states; the row turns sent with the server's id; the box ends empty.
    void textReplyIsConfirmed() {
        m_fx->sendText(QStringLiteral("Baik, kami proses"));
        QCOMPARE(kinds(m_steps),
                 (QList<int>{MessageState::initialReply, MessageState::updateReply}));
        // The optimistic row carries id 0 until the server gives a real one; value_or(0) below
        // makes a missing id fail just like 0.
        const MessageEntity optimistic = m_steps.at(0).message;
        QCOMPARE(optimistic.messageId, 0);
        QCOMPARE(optimistic.isSendMessage, MessageEntity::sending);
        QVERIFY(m_steps.at(1).success);
        const MessageEntity row = m_fx->thread->state().messages.at(0);
        QCOMPARE(row.isSendMessage, MessageEntity::sent);
        QVERIFY(row.messageId.value_or(0) > 0);
        // The created-at must survive confirmation, since the thread uses it together with the
        // content to find the row an outcome belongs to.
        QCOMPARE(row.createdAt, optimistic.createdAt);
        QVERIFY(m_fx->box().isEmpty());
    }

    // Every way the backend can fail leaves the text in the box with its code, and a new
    // thread over the same box shows it on page 1.
    void failedReplyIsKeptAcrossRestart_data() {
        QTest::addColumn<QString>("fault");
        // An empty code means that some failure text is required but its wording is left open, as
        // for the two connection failures.
        QTest::addColumn<QString>("code");
        QTest::newRow("500 with text") << "500 text"
                                       << "server rusak";
        QTest::newRow("500 without text") << "500"
                                          << "Bad Response";
        QTest::newRow("dropped connection") << "drop"
                                            << "";
        QTest::newRow("unreachable") << "down"
                                     << "";
    }
    void failedReplyIsKeptAcrossRestart() {
        QFETCH(QString, fault);
        QFETCH(QString, code);
        FakeBackend& backend = m_fx->app.http.backend;
        if (fault == "500 text")
            backend.injectFault("POST", replyPattern,
                                FakeFault::withStatus(500, R"({"message":"server rusak"})"));
        else if (fault == "500")
            backend.injectFault("POST", replyPattern, FakeFault::withStatus(500, "{}"));
        else if (fault == "drop")
            backend.injectFault("POST", replyPattern, FakeFault::dropped());
        else {
            // Closing the listeners refuses new connections but leaves those already accepted
            // alone.
            for (QTcpServer* server : backend.servers())
                server->close();
            // A connection kept alive since the load in init() could still carry the POST, so the
            // cache is dropped as well.
            sharedNetworkAccessManager().clearConnectionCache();
        }
        m_fx->sendText(QStringLiteral("tetap tersimpan"));
        QCOMPARE(m_steps.size(), 2);
        QVERIFY(!m_steps.at(1).success);
        const MessageEntity failed = m_steps.at(1).message;
        QCOMPARE(failed.isSendMessage, MessageEntity::failed);
        QVERIFY(!failed.logMessage.value_or(QString()).isEmpty());
        if (!code.isEmpty())
            QCOMPARE(failed.logMessage.value_or(QString()), code);
        // The box must hold exactly this one entity, and the thread must show the same one, so
        // screen and disk agree before the restart.
        QCOMPARE(m_fx->box(), (QList<MessageEntity>{failed}));
        QCOMPARE(m_fx->thread->state().messages.at(0), failed);
        QCOMPARE(m_effects.size(), 0); // kept: nothing to warn about

        if (fault == "down")
            return; // the history cannot load either
        backend.clearFaults();
        // New cubits start without rows, so the failed reply found after the load has to come from
        // the box file and not from memory.
        m_fx->openHolders();
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        QCOMPARE(m_fx->thread->state().messages.at(0), failed);
    }

    // A box that cannot be written does not hold the reply at "sending": it still turns
    // failed on screen, with the backend's code.
    void failedReplyTurnsFailedWhenTheBoxCannotSave() {
        const QString boxFile = m_fx->app.dir.filePath(
            QStringLiteral("boxes/%1.sqlite").arg(HiveService::boxFailedMessage));
        // mkpath() cannot make a folder where a plain file stands, so the file goes first; the
        // QVERIFY on the next step catches a removal that did not work.
        QFile::remove(boxFile);
        QVERIFY(QDir().mkpath(boxFile)); // a folder where the box file should be
        m_fx->app.http.backend.injectFault(
            "POST", replyPattern, FakeFault::withStatus(500, R"({"message":"server rusak"})"));
        m_fx->sendText(QStringLiteral("tidak tersimpan"));
        QCOMPARE(kinds(m_steps),
                 (QList<int>{MessageState::initialReply, MessageState::updateReply}));
        QVERIFY(!m_steps.at(1).success);
        QCOMPARE(m_steps.at(1).message.isSendMessage, MessageEntity::failed);
        QCOMPARE(m_steps.at(1).message.logMessage.value_or(QString()), u"server rusak"_qs);
        QCOMPARE(m_fx->thread->state().messages.at(0).isSendMessage, MessageEntity::failed);
        QVERIFY_THROWS_EXCEPTION(BoxException, m_fx->box()); // the box really was unusable
    }

    // A failed reply that a full disk keeps out of the box is told at once, while its row can
    // still be copied; one whose earlier failed copy with the same text stays in the box is not.
    void failedReplyTheBoxCannotKeepIsTold_data() {
        // "new" sends fresh text, "again" passes the stored reply unchanged, and "edited" passes
        // it with other text.
        QTest::addColumn<QString>("sending");
        QTest::addColumn<bool>("told");
        QTest::newRow("new reply") << "new" << true;
        // The stored copy still reads "stok habis", the same text that failed again, so nothing is
        // lost and no toast is due.
        QTest::newRow("failed message sent again") << "again" << false;
        // "stok habis minggu ini" is in no record, since the box keeps just the older "stok
        // habis", so the user must be told.
        QTest::newRow("failed message edited") << "edited" << true;
    }
    void failedReplyTheBoxCannotKeepIsTold() {
        QFETCH(QString, sending);
        QFETCH(bool, told);
        m_texts = AppLocalizations::lookup(QStringLiteral("en"));
        UiContext::instance().setLocalizations(m_texts.get()); // a screen in English
        const MessageEntity earlier =
            ThreadFixture::failedReply(ThreadFixture::buyer, QStringLiteral("stok habis"),
                                       QStringLiteral("2024-01-01T08:00:00.000"));
        // Has to come before fillDisk(), whose trigger would refuse this record too.
        if (sending != "new")
            m_fx->keep(earlier);
        QVERIFY(fillDisk());
        m_fx->app.http.backend.injectFault("POST", replyPattern, FakeFault::withStatus(500, "{}"));
        if (sending == "new") {
            m_fx->sendText(QStringLiteral("tidak tersimpan"));
        } else {
            MessageEntity edited = earlier;
            if (sending == "edited")
                edited.content = QStringLiteral("stok habis minggu ini");
            // The last argument names the failed reply that the edited one replaces, which need
            // not have the same content.
            awaitTask(m_fx->sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, edited,
                                                earlier));
            // The edit's task may finish before the reply has its outcome, so the second step is
            // polled for.
            QTRY_COMPARE(m_steps.size(), 2);
        }
        QCOMPARE(kinds(m_steps),
                 (QList<int>{MessageState::initialReply, MessageState::updateReply}));
        QVERIFY(!m_steps.at(1).success);
        // The old record must still be there: removing it before the new one is stored would lose
        // both copies on a full disk.
        QCOMPARE(m_fx->box(),
                 sending == "new" ? QList<MessageEntity>{} : QList<MessageEntity>{earlier});
        if (!told) {
            QCOMPARE(m_effects.size(), 0);
            return;
        }
        QCOMPARE(m_effects.size(), 1);
        QCOMPARE(m_effects.at(0).kind, Effect::ToastInfo);
        QCOMPARE(m_effects.at(0).message,
                 u"This failed message could not be saved and will be gone after a restart. "
                 "Copy its text if you still need it."_qs);
    }

    // While the backend holds the request, the box already has the reply; it goes on confirm.
    void hangingReplyIsWrittenAhead() {
        FakeBackend& backend = m_fx->app.http.backend;
        backend.injectFault("POST", replyPattern, FakeFault::hanging());
        MessageCubit::Reply reply;
        reply.content = QStringLiteral("menunggu");
        bool done = false;
        // The lambda stays in a local variable because a coroutine lambda reaches its captures
        // through the closure object, which must exist until the coroutine ends.
        auto send = [&]() -> QCoro::Task<> {
            co_await m_fx->sender->replyMessageToMarketPlace(ThreadFixture::buyer,
                                                             ThreadFixture::store, reply);
            done = true;
        };
        // Run detached, since awaiting the send here would block on the very request the backend
        // is holding.
        runDetached(send());
        // One held request proves the POST has reached the backend, so the box is read in the
        // middle of the send.
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 30000));
        const QList<MessageEntity> ahead = m_fx->box();
        QCOMPARE(ahead.size(), 1);
        QCOMPARE(ahead.at(0).content, QStringLiteral("menunggu"));
        QCOMPARE(ahead.at(0).isSendMessage, MessageEntity::sending);
        // A reload meanwhile shows it still sending, not failed.
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        QCOMPARE(m_fx->thread->state().messages.at(0).isSendMessage, MessageEntity::sending);
        backend.releaseHeldRequests();
        // The coroutine sets the flag after the whole send, so the final state and the emptied box
        // can be read without a race.
        QVERIFY(QTest::qWaitFor([&] { return done; }, 30000));
        QVERIFY(m_steps.last().success);
        QCOMPARE(m_fx->thread->state().messages.at(0).isSendMessage, MessageEntity::sent);
        QVERIFY(m_fx->box().isEmpty());
    }

    void failureCodes_data() {
        // The number just selects which exception failureCodes() builds; it is not a code of the
        // app.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::newRow("server text") << 0 << "x";
        QTest::newRow("server without text") << 1 << "unknown";
        QTest::newRow("socket error") << 2 << "no_internet";
        QTest::newRow("transport timeout") << 3 << "Connection Timeout";
        QTest::newRow("anything else") << 4 << "unknown";
    }
    void failureCodes() {
        QFETCH(int, kind);
        QFETCH(QString, code);
        std::exception_ptr error;
        switch (kind) {
        case 0:
            error = std::make_exception_ptr(ServerException(QStringLiteral("x"), 500));
            break;
        case 1:
            // Neither text nor status is given, so the fallback code has nothing to draw on.
            error = std::make_exception_ptr(ServerException(std::nullopt, std::nullopt));
            break;
        case 2:
            error = std::make_exception_ptr(TransportError(TransportErrorKind::connectionError));
            break;
        case 3:
            error = std::make_exception_ptr(TransportError(TransportErrorKind::connectionTimeout));
            break;
        default:
            error = std::make_exception_ptr(std::runtime_error("file"));
        }
        // Called directly on the exception pointer, so no send or backend is involved in this
        // mapping.
        QCOMPARE(replyFailureCode(error), code);
    }

    // The upload's map replaces the caller's in the request; the row shows the caller's.
    void imageUploadReplacesTheAttachmentMap() {
        QTemporaryDir dir;
        const QString path = writeFile(dir.path(), "foto.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        MessageCubit::Reply reply;
        reply.imagePath = path;
        // Traced through the send: type 3 with product 9 goes in, type 2 with an image_url goes
        // out, and product_id is gone from the request.
        reply.extraInfo = QJsonObject{{"attachment_type", 3}, {"product_id", 9}};
        awaitTask(m_fx->sender->replyMessageToMarketPlace(ThreadFixture::buyer,
                                                          ThreadFixture::store, reply));
        QCOMPARE(m_steps.at(0).message.extraInfo, reply.extraInfo);
        QCOMPARE(m_steps.at(0).message.content, QString());
        const QList<QJsonObject> bodies = replyBodies();
        QCOMPARE(bodies.size(), 1);
        // value() gives undefined for an absent key, and isNull() is false for that, so the key
        // must be present with an explicit null.
        QVERIFY(bodies.at(0).value("content").isNull());
        const QJsonObject sent = bodies.at(0).value("extra_info").toObject();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and also rules
        // out extra keys.
        QCOMPARE(sent.keys(), (QStringList{"attachment_type", "image_url"}));
        QCOMPARE(sent.value("attachment_type").toInt(), 2);
        QVERIFY(!sent.value("image_url").toString().isEmpty());
        QVERIFY(m_steps.at(1).success);
    }

    // Staged items go one reply each, in the order given.
    void stagedItemsAreSentInOrder() {
        QList<MessageCubit::Reply> items;
        for (int i = 1; i <= 3; ++i) {
            MessageCubit::Reply item;
            item.content = QStringLiteral("produk %1").arg(i);
            item.extraInfo = QJsonObject{{"attachment_type", 3}, {"product_id", i}};
            items.append(item);
        }
        awaitTask(m_fx->sender->replyEach(ThreadFixture::buyer, ThreadFixture::store, items));
        QStringList contents;
        for (const QJsonObject& body : replyBodies())
            contents.append(body.value("content").toString());
        // Comparing the full list checks order and number together: a skipped, doubled or
        // overtaking reply changes it.
        QCOMPARE(contents, (QStringList{"produk 1", "produk 2", "produk 3"}));
        QCOMPARE(kinds(m_steps).count(MessageState::updateReply), 3);
    }

    // Sending a failed message again: its new record takes the old one's place in the box at
    // once, and the thread shows the reply once, as the new row.
    void resendOfFailedMessageKeepsItUntilTheOutcome() {
        FakeBackend& backend = m_fx->app.http.backend;
        // Limited to one use, so the first send fails at once and the resend meets the hanging
        // fault injected below.
        backend.injectFault("POST", replyPattern, FakeFault::withStatus(500, "{}").limitedTo(1));
        m_fx->sendText(QStringLiteral("coba lagi"));
        const MessageEntity failed = m_steps.last().message;
        backend.injectFault("POST", replyPattern, FakeFault::hanging());
        awaitTask(m_fx->sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, failed));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 30000));
        // The box has one record with the same content that is not equal to the failed one, so the
        // record was replaced rather than kept or doubled.
        QVERIFY(!m_fx->box().contains(failed));
        QCOMPARE(m_fx->box().size(), 1);
        QCOMPARE(m_fx->box().first().content, failed.content);
        QVERIFY(!m_fx->thread->state().messages.contains(failed));
        backend.releaseHeldRequests();
        // The first send also ended in updateReply, but the resend's initialReply is the last step
        // by now, so this waits for the new outcome.
        QVERIFY(QTest::qWaitFor([&] { return m_steps.last().kind == MessageState::updateReply; },
                                30000));
        QVERIFY(m_steps.last().success);
        QVERIFY(m_fx->box().isEmpty());
        const QList<MessageEntity> rows = m_fx->thread->state().messages;
        QVERIFY(!rows.contains(failed));
        QCOMPARE(rows.at(0).isSendMessage, MessageEntity::sent);
    }

    // Resend, edit and delete of a sent message: loading then success, or the failed state;
    // a message without an id uses -1 in the path.
    void writesOnSentMessages() {
        m_fx->sendText(QStringLiteral("akan diubah"));
        MessageEntity sent = m_fx->thread->state().messages.at(0);
        // Drops the steps of the first send, so the list below holds just those of the writes.
        m_steps.clear();
        sent.content = QStringLiteral("sudah diubah");
        awaitTask(m_fx->sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, sent));
        awaitTask(m_fx->sender->resendMessage(ThreadFixture::buyer, sent, ThreadFixture::store));
        awaitTask(m_fx->sender->deleteMessage(ThreadFixture::buyer, sent));
        // Without an id nothing is asked of the server, and no step is announced.
        MessageEntity noId = sent;
        noId.messageId.reset();
        awaitTask(m_fx->sender->deleteMessage(ThreadFixture::buyer, noId));
        // An edit of a sent message announces the same kinds as a resend. Four calls give six
        // steps, because the delete without an id adds none.
        QCOMPARE(kinds(m_steps),
                 (QList<int>{MessageState::loadingResend, MessageState::successResend,
                             MessageState::loadingResend, MessageState::successResend,
                             MessageState::loadingDelete, MessageState::successDelete}));
        // The last request is still the delete with the real id, which shows that the later call
        // sent nothing.
        QCOMPARE(
            m_fx->app.http.backend.requests().last().path,
            QStringLiteral("chat/session/%1/%2").arg(ThreadFixture::buyer).arg(*sent.messageId));
    }

    // An edit still under way when the same message is deleted: only the delete's outcome
    // shows, whenever the edit's answer arrives.
    void newerWriteOnAMessageDropsTheOlderOutcome() {
        FakeBackend& backend = m_fx->app.http.backend;
        m_fx->sendText(QStringLiteral("akan dihapus"));
        MessageEntity sent = m_fx->thread->state().messages.at(0);
        // Just the update route hangs, so the delete can overtake the edit.
        backend.injectFault("PUT", QStringLiteral("chat/session/{buyerId}/update/{messageId}"),
                            FakeFault::hanging());
        sent.content = QStringLiteral("sudah diubah");
        // QCoro tasks start when called, so the request goes out while the task is kept here to be
        // awaited at the end.
        QCoro::Task<> edit =
            m_fx->sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, sent);
        // Without this wait the delete could run before the edit's request is under way, and there
        // would be no older outcome to drop.
        QTRY_COMPARE(backend.heldRequestCount(), 1);
        awaitTask(m_fx->sender->deleteMessage(ThreadFixture::buyer, sent));
        // Cleared after the delete has finished, so whatever is recorded from here on could come
        // just from the late edit.
        m_steps.clear();

        backend.clearFaults();
        backend.releaseHeldRequests();
        // Waits until the edit has dealt with its answer; checking the empty list earlier would
        // prove nothing.
        awaitTask(std::move(edit));
        QCOMPARE(kinds(m_steps), QList<int>());
        QCOMPARE(m_fx->sender->state().kind, int(MessageState::successDelete));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
PELNARI_TEST(MessageSendingTest)
#include "test_message_sending.moc"
