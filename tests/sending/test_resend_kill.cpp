#include "feature/data/local/hive_service.h"
#include "support/test_registry.h"

#include "sending_child_run.h"

namespace resend_kill {

using namespace reply_items;

namespace {

enum class End { killed, closed };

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
        {
            HiveService box(folder.path() + QStringLiteral("/boxes"));
            awaitTask(box.init());
            awaitTask(box.saveFailedMessage(refusedRecord(reply)));
        }
        backend.injectFault("POST", itemReplyRoute,
                            stored ? FakeFault::handledThenDroppedOnRelease()
                                   : FakeFault::hanging());
        // The child sends again what its box holds, edited to this text when there is one.
        MessageCubit::Reply editedText;
        editedText.content = edit;
        QProcess child;
        QVERIFY2(sending_child_run::start(
                     child, sending_child_run::arguments(backend, folder.path(), editedText,
                                                         {QStringLiteral("--resend")})),
                 qPrintable(child.errorString()));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 120000));
        if (End(end) == End::killed) {
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        } else {
            child.write("quit\n");
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }

        // The next run: one record of the reply in the box, one row in its thread.
        HiveService left(folder.path() + QStringLiteral("/boxes"));
        awaitTask(left.init());
        const QList<MessageEntity> records = awaitTask(left.getFailedMessages());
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
};

PELNARI_TEST(ResendKillTest)

} // namespace resend_kill

#include "test_resend_kill.moc"
