#include "feature/data/local/hive_service.h"
#include "support/test_registry.h"

#include "sending_child_run.h"

namespace resend_kill {

using namespace reply_items;

namespace {

enum class End { killed, closed };
enum class EditArrival { never, beforeEnd, afterRestart };

// The refused reply a previous run left in the box, as its thread showed it failed.
MessageEntity refusedRecord(const MessageCubit::Reply& reply) {
    MessageEntity record =
        MessageCubit::optimisticMessage(ThreadFixture::buyer, ThreadFixture::store, reply, {});
    record.createdAt = QStringLiteral("2026-12-18T08:00:00.000");
    record.isSendMessage = MessageEntity::failed;
    record.logMessage = QStringLiteral("Pesan tidak valid");
    return record;
}

QList<MessageEntity> rowsWithText(ThreadFixture& fx, const QString& text) {
    QList<MessageEntity> out;
    for (const MessageEntity& row : fx.thread->state().messages)
        if (!row.isOpposite.value_or(false) && row.content == text)
            out.append(row);
    return out;
}

int storedWithText(FakeBackend& backend, const QString& text) {
    int count = 0;
    for (const QJsonObject& row : backend.world().messages.rows())
        count += row.value(QStringLiteral("content")).toString() == text;
    return count;
}

// The box the child runs on, in the test's folder.
QString boxFolder(const QTemporaryDir& folder) {
    return folder.path() + QStringLiteral("/boxes");
}

void keepForTheChild(const QTemporaryDir& folder, const MessageEntity& record) {
    HiveService box(boxFolder(folder));
    awaitTask(box.init());
    awaitTask(box.saveFailedMessage(record));
}

QList<MessageEntity> recordsLeft(const QTemporaryDir& folder) {
    HiveService left(boxFolder(folder));
    awaitTask(left.init());
    return awaitTask(left.getFailedMessages());
}

// Starts the child sending again what its box holds, edited to `edit` when there is one.
bool startResend(QProcess& child, FakeBackend& backend, const QTemporaryDir& folder,
                 const QString& edit) {
    MessageCubit::Reply editedText;
    editedText.content = edit;
    return sending_child_run::start(child,
                                    sending_child_run::arguments(backend, folder.path(), editedText,
                                                                 {QStringLiteral("--resend")}));
}

// Ends the child as a kill (SIGKILL) or a closed window does; whether it ended that way.
bool endChild(QProcess& child, End end) {
    if (end == End::killed) {
        child.kill();
        return child.waitForFinished(60000) && child.exitStatus() == QProcess::CrashExit;
    }
    child.write("quit\n");
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
           child.exitCode() == 0;
}

} // namespace

// "Kirim Ulang" (or an edit) of a failed reply, cut short by a kill or a closed window while the
// backend holds its request: the box the next run finds holds one record of the reply, so its
// thread shows one row, and "Kirim Ulang" on it leaves one copy on the server, whether the cut
// request was stored or never arrived.
class ResendKillTest : public QObject {
    Q_OBJECT
private slots:
    void aResendCutShortLeavesOneRow_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("end");
        const QList<std::pair<Kind, const char*>> cut{
            {Kind::text, "text"}, {Kind::order, "order card"}, {Kind::picture, "picture"}};
        for (const auto& [kind, name] : cut) {
            QTest::addRow("%s, stored", name) << kind << QString() << true << int(End::killed);
            QTest::addRow("%s, never arrived", name)
                << kind << QString() << false << int(End::killed);
        }
        QTest::newRow("text, window closed, stored")
            << Kind::text << QString() << true << int(End::closed);
        QTest::newRow("edit, never arrived")
            << Kind::text << QStringLiteral("Ukuran L ya kak") << false << int(End::killed);
        QTest::newRow("edit, stored")
            << Kind::text << QStringLiteral("Ukuran L ya kak") << true << int(End::killed);
    }
    void aResendCutShortLeavesOneRow() {
        QFETCH(Kind, kind);
        QFETCH(QString, edit);
        QFETCH(bool, stored);
        QFETCH(int, end);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MessageCubit::Reply reply = itemReply(kind, 1, folder);
        if (!edit.isEmpty())
            reply.content = QStringLiteral("Ukuran M ya kak");
        keepForTheChild(folder, refusedRecord(reply));
        backend.injectFault("POST", itemReplyRoute,
                            stored ? FakeFault::handledThenDroppedOnRelease()
                                   : FakeFault::hanging());
        QProcess child;
        QVERIFY2(startResend(child, backend, folder, edit), qPrintable(child.errorString()));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 120000));
        QVERIFY(endChild(child, End(end)));

        // The next run: one record of the reply in the box, one row in its thread.
        const QList<MessageEntity> records = recordsLeft(folder);
        QCOMPARE(records.size(), 1);
        fx.keep(records.first());
        backend.clearFaults();
        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        const auto shown = [&] {
            return edit.isEmpty() ? shownItems(fx, kind, 1) : rowsWithText(fx, edit);
        };
        QCOMPARE(shown().size(), 1);
        if (!edit.isEmpty())
            QVERIFY(rowsWithText(fx, QStringLiteral("Ukuran M ya kak")).isEmpty());
        // "Kirim Ulang" on every failed row the thread offers.
        for (const MessageEntity& row : shown()) {
            if (row.isSendMessage != MessageEntity::failed)
                continue;
            QCOMPARE(row.logMessage, QStringLiteral("outcome_unknown"));
            QVERIFY(resendAndWait(fx, row));
        }
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown().first().isSendMessage, MessageEntity::sent);
        QCOMPARE(edit.isEmpty() ? storedCount(backend, kind, 1) : storedWithText(backend, edit), 1);
        QVERIFY(fx.box().isEmpty());
    }

    // An edit of a reply that the service stored behind a gateway page: the look finds the first
    // text, and the edit's request is held (never to arrive, stored before the end, or passed on
    // only after the next run started) when the run ends. The record the next run finds names
    // both texts, so the buyer never has both: the first one is edited, or the edit is found.
    void anEditCutShortNeverLeavesBothTexts_data() {
        QTest::addColumn<int>("arrival");
        QTest::addColumn<int>("end");
        for (const auto& [end, endName] :
             {std::pair{End::killed, "killed"}, std::pair{End::closed, "window closed"}}) {
            QTest::addRow("never arrives, %s", endName) << int(EditArrival::never) << int(end);
            QTest::addRow("stored before the end, %s", endName)
                << int(EditArrival::beforeEnd) << int(end);
            QTest::addRow("arrives after the restart, %s", endName)
                << int(EditArrival::afterRestart) << int(end);
        }
    }
    void anEditCutShortNeverLeavesBothTexts() {
        QFETCH(int, arrival);
        QFETCH(int, end);
        const QString first = QStringLiteral("Ukuran M ya kak");
        const QString edit = QStringLiteral("Ukuran L ya kak");
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The first text is on the server, its answer lost to a gateway page.
        MessageCubit::Reply reply;
        reply.content = first;
        MessageEntity amber =
            MessageCubit::optimisticMessage(ThreadFixture::buyer, ThreadFixture::store, reply, {});
        amber.sentAfterId = fx.thread->state().messages.first().messageId;
        amber.isSendMessage = MessageEntity::failed;
        amber.logMessage = QStringLiteral("outcome_unknown");
        backend.world().addMessage({{QStringLiteral("buyer_id"), ThreadFixture::buyer},
                                    {QStringLiteral("content"), first},
                                    {QStringLiteral("is_opposite"), false},
                                    {QStringLiteral("send_date"), backend.world().messageTime()}});
        keepForTheChild(folder, amber);
        backend.injectFault("PUT", QStringLiteral("chat/session/{buyerId}/update/{messageId}"),
                            EditArrival(arrival) == EditArrival::beforeEnd
                                ? FakeFault::handledThenDroppedOnRelease()
                                : FakeFault::hanging());
        QProcess child;
        QVERIFY2(startResend(child, backend, folder, edit), qPrintable(child.errorString()));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 120000));
        QVERIFY(endChild(child, End(end)));

        const QList<MessageEntity> records = recordsLeft(folder);
        QCOMPARE(records.size(), 1);
        fx.keep(records.first());
        backend.clearFaults();
        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        if (EditArrival(arrival) == EditArrival::afterRestart)
            backend.passOnHeldRequests();
        // "Kirim Ulang" on every failed row of either text.
        for (const QString& text : {edit, first})
            for (const MessageEntity& row : rowsWithText(fx, text))
                if (row.isSendMessage == MessageEntity::failed)
                    QVERIFY(resendAndWait(fx, row));
        QCOMPARE(storedWithText(backend, first), 0);
        QCOMPARE(storedWithText(backend, edit), 1);
        QVERIFY(rowsWithText(fx, first).isEmpty());
        QCOMPARE(rowsWithText(fx, edit).size(), 1);
        QCOMPARE(rowsWithText(fx, edit).first().isSendMessage, MessageEntity::sent);
        QTRY_VERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(ResendKillTest)

} // namespace resend_kill

#include "test_resend_kill.moc"
