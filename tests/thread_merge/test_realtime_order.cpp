#include "cubits/messages/thread_merge.h"
#include "streamed_thread_fixture.h"
#include "support/test_registry.h"

namespace {

QJsonObject buyerMessage(qint64 id, const QString& content, const QDateTime& sentAt) {
    return QJsonObject{
        {QStringLiteral("message_id"), id},
        {QStringLiteral("buyer_id"), StreamedThreadFixture::buyer},
        {QStringLiteral("content"), content},
        {QStringLiteral("extra_info"), QJsonValue()},
        {QStringLiteral("is_opposite"), true},
        {QStringLiteral("send_date"), sentAt.toOffsetFromUtc(7 * 3600).toString(Qt::ISODate)},
    };
}

qsizetype indexOfId(const QList<MessageEntity>& rows, qint64 id) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].messageId == id)
            return i;
    return -1;
}

// Whether the rows with a time read newest first.
bool inSendOrder(const QList<MessageEntity>& rows) {
    QDateTime previous;
    for (const MessageEntity& row : rows) {
        const QDateTime at = thread_merge::timeOf(row.createdAt);
        if (!at.isValid())
            continue;
        if (previous.isValid() && at > previous)
            return false;
        previous = at;
    }
    return true;
}

} // namespace

// Messages the event stream delivers out of their send order stand in the open thread by their
// send time, as the server's pages order it.
class RealtimeOrderTest : public QObject {
    Q_OBJECT
private slots:
    // The later-sent buyer message comes first, then one sent before the agent's reply: the
    // thread reads later message, reply, earlier message, in one batch or across two.
    void lateMessageStandsByItsSendTime_data() {
        QTest::addColumn<bool>("oneBatch");
        QTest::newRow("one batch") << true;
        QTest::newRow("two batches") << false;
    }
    void lateMessageStandsByItsSendTime() {
        QFETCH(bool, oneBatch);
        StreamedThreadFixture fx;
        QVERIFY(fx.load(StreamedThreadFixture::buyer));
        QVERIFY(fx.streamOpen());
        fx.sendText(QStringLiteral("Baik kak, kami cek dulu stoknya"));
        const MessageEntity reply = fx.thread->state().messages.first();
        QCOMPARE(reply.isSendMessage, MessageEntity::sent);
        // The stream's echo of the reply merges into its row.
        QVERIFY(fx.streamed(*reply.messageId));
        fx.flush();
        const QDateTime repliedAt = thread_merge::timeOf(reply.createdAt);
        QVERIFY(repliedAt.isValid());

        const qint64 later = 990002;
        const qint64 earlier = 990001;
        QVERIFY(fx.pushEventOf(
            buyerMessage(later, QStringLiteral("Jadi kirim hari ini?"), repliedAt.addSecs(120))));
        QVERIFY(fx.streamed(later));
        if (!oneBatch)
            fx.flush();
        QVERIFY(fx.pushEventOf(buyerMessage(earlier, QStringLiteral("Kak, stok merah ada?"),
                                            repliedAt.addSecs(-180))));
        QVERIFY(fx.streamed(earlier));
        fx.flush();

        const QList<MessageEntity> rows = fx.thread->state().messages;
        QCOMPARE(indexOfId(rows, later), 0);
        QCOMPARE(indexOfId(rows, *reply.messageId), 1);
        QVERIFY(indexOfId(rows, earlier) > 1);
        QVERIFY(inSendOrder(rows));
    }
};

PELNARI_TEST(RealtimeOrderTest)
#include "test_realtime_order.moc"
