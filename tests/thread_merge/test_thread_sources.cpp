#include "cubits/messages/thread_merge.h"
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "support/test_registry.h"
#include "thread_fixture.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

const QString replyPath = QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
const QString historyPath =
    QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer);

MessageEntity streamed(qint64 id, const QString& content, bool fromBuyer,
                       qint64 buyerId = ThreadFixture::buyer) {
    MessageEntity message;
    message.messageId = id;
    message.content = content;
    message.isDelivered = true;
    message.isOpposite = fromBuyer;
    message.buyerId = buyerId;
    message.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    return message;
}

qsizetype countOf(const QList<MessageEntity>& rows, const QString& content) {
    return std::count_if(rows.begin(), rows.end(),
                         [&](const MessageEntity& row) { return row.content == content; });
}

// Whether each row without a server id stands above every server row older than it and below
// every newer one.
bool standsByTime(const QList<MessageEntity>& rows) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!thread_merge::isUnconfirmed(rows[i]))
            continue;
        const QDateTime at = thread_merge::timeOf(rows[i].createdAt);
        for (qsizetype j = 0; j < rows.size(); ++j) {
            const QDateTime other = thread_merge::timeOf(rows[j].createdAt);
            if (thread_merge::isUnconfirmed(rows[j]) || !other.isValid())
                continue;
            if ((j < i && other < at) || (j > i && other > at))
                return false;
        }
    }
    return true;
}

} // namespace

// The thread's sources (pages, the box, a reply's outcome, the event stream) meeting in the
// real holders over the fake backend.
class ThreadSourcesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ThreadFixture> m_fx;

    void postDirectly(const QString& content) {
        ReplyMessageParam param;
        param.buyerId = ThreadFixture::buyer;
        param.content = content;
        awaitTask(m_fx->app.get<ReplyMessageUseCase>().invoke(param));
    }

private slots:
    void init() { m_fx = std::make_unique<ThreadFixture>(); }
    void cleanup() { m_fx.reset(); }

    // A reply sent while page 1 loads is one row, whichever answer comes first, and ends sent.
    void replySentWhileTheFirstPageLoadsShowsOnce_data() {
        QTest::addColumn<bool>("pageFirst");
        QTest::newRow("the reply's answer first") << false;
        QTest::newRow("the page first") << true;
    }
    void replySentWhileTheFirstPageLoadsShowsOnce() {
        QFETCH(bool, pageFirst);
        FakeFault held = FakeFault::hanging();
        held.times = 1;
        m_fx->app.http.backend.injectFault(historyPath, held);
        m_fx->app.http.backend.injectFault(replyPath, held);
        m_fx->thread->getMessages(ThreadFixture::buyer, true);
        MessageCubit::Reply reply;
        reply.content = QStringLiteral("Siap kak, dikirim hari ini");
        QCoro::Task<> send = m_fx->sender->replyMessageToMarketPlace(ThreadFixture::buyer,
                                                                     ThreadFixture::store, reply);
        QTRY_COMPARE(m_fx->app.http.backend.heldRequestCount(), 2);
        const QString first = pageFirst ? historyPath : replyPath;
        const QString second = pageFirst ? replyPath : historyPath;
        m_fx->app.http.backend.releaseHeldRequestsTo(first);
        if (pageFirst)
            QTRY_COMPARE(m_fx->thread->state().fetchStatus, DataStatusEnum::loaded);
        else
            QTRY_VERIFY(send.isReady());
        m_fx->app.http.backend.releaseHeldRequestsTo(second);
        awaitTask(std::move(send));
        QTRY_COMPARE(m_fx->thread->state().fetchStatus, DataStatusEnum::loaded);
        const QList<MessageEntity> rows = m_fx->thread->state().messages;
        QCOMPARE(countOf(rows, *reply.content), 1);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const MessageEntity& r) {
            return r.content == reply.content;
        });
        QCOMPARE(row->isSendMessage, MessageEntity::sent);
        QVERIFY(row->messageId.value_or(0) > 0);
    }

    // A reply stored as failed, its answer lost, whose copy the history holds after all leaves
    // the thread and the box; another failure of the same text stays.
    void storedFailureDeliveredAfterAllLeaves() {
        const QDateTime now = QDateTime::currentDateTime();
        MessageEntity delivered = ThreadFixture::failedReply(
            ThreadFixture::buyer, "Barang ready kak", now.toString(Qt::ISODateWithMs));
        MessageEntity notDelivered =
            ThreadFixture::failedReply(ThreadFixture::buyer, "Barang ready kak",
                                       now.addSecs(-7200).toString(Qt::ISODateWithMs));
        delivered.logMessage = notDelivered.logMessage = QStringLiteral("outcome_unknown");
        m_fx->keep(delivered);
        m_fx->keep(notDelivered);
        postDirectly(QStringLiteral("Barang ready kak"));
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        const QList<MessageEntity> rows = m_fx->thread->state().messages;
        QCOMPARE(countOf(rows, QStringLiteral("Barang ready kak")), 2);
        QVERIFY(!rows.contains(delivered));
        QVERIFY(rows.contains(notDelivered));
        QCOMPARE(m_fx->box(), QList<MessageEntity>{notDelivered});
    }

    // Stored failures stand by their time on page 1 and move below the newer rows of a later
    // page; other buyers' stay out and none is doubled.
    void storedFailuresStandByTheirTime() {
        const MessageEntity a =
            ThreadFixture::failedReply(ThreadFixture::buyer, "A", "2024-06-01T10:00:00.000");
        const MessageEntity other =
            ThreadFixture::failedReply(ThreadFixture::otherBuyer, "O", "2024-06-01T10:00:01.000");
        const MessageEntity b =
            ThreadFixture::failedReply(ThreadFixture::buyer, "B", "2024-06-01T10:00:02.000");
        // More than one page of history, all of it newer than the failures.
        for (int i = 0; i < MessagesCubit::pageSize; ++i)
            postDirectly(QStringLiteral("isi %1").arg(i));
        m_fx->keep(a);
        m_fx->keep(other);
        m_fx->keep(b);
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        QList<MessageEntity> rows = m_fx->thread->state().messages;
        QVERIFY(!m_fx->thread->state().isLastPage);
        QCOMPARE(rows.mid(rows.size() - 2), (QList<MessageEntity>{b, a}));
        QVERIFY(!rows.contains(other));
        while (!m_fx->thread->state().isLastPage)
            QVERIFY(m_fx->load(ThreadFixture::buyer, false));
        rows = m_fx->thread->state().messages;
        QCOMPARE(rows.count(a), 1);
        QCOMPARE(rows.count(b), 1);
        QVERIFY(rows.indexOf(b) < rows.indexOf(a));
        QVERIFY(standsByTime(rows));
    }

    // A realtime message merges into a row without a server id only when it is the same
    // side's: a buyer's "ok" never takes over the agent's own "ok" that is still sending,
    // and an echo of ours still confirms it.
    void buyerMessageNeverMergesIntoAnOwnRow() {
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        const qsizetype before = m_fx->thread->state().messages.size();
        MessageEntity own = streamed(0, QStringLiteral("ok"), false);
        own.isSendMessage = MessageEntity::sending;
        m_fx->thread->addMessage(own);

        m_fx->thread->queueRealtimeUpdate(streamed(700, QStringLiteral("ok"), true));
        m_fx->clock.advance(1s);
        QList<MessageEntity> rows = m_fx->thread->state().messages;
        QCOMPARE(rows.size(), before + 2);
        QCOMPARE(rows.at(0).messageId, 700);
        QCOMPARE(rows.at(1).messageId, 0);

        m_fx->thread->queueRealtimeUpdate(streamed(701, QStringLiteral("ok"), false));
        m_fx->clock.advance(1s);
        rows = m_fx->thread->state().messages;
        QCOMPARE(rows.size(), before + 2);
        QCOMPARE(rows.at(1).messageId, 701);
    }

    // A message queued just before the agent opened another conversation does not land in
    // the newly opened one.
    void batchOfAnotherBuyerStaysOut() {
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        m_fx->thread->queueRealtimeUpdate(
            streamed(800, QStringLiteral("untuk pembeli lain"), true));
        QVERIFY(m_fx->load(ThreadFixture::otherBuyer));
        const qsizetype before = m_fx->thread->state().messages.size();
        m_fx->clock.advance(1s);
        QCOMPARE(m_fx->thread->state().messages.size(), before);
        for (const MessageEntity& row : m_fx->thread->state().messages)
            QVERIFY(row.messageId != 800);
    }
};

PELNARI_TEST(ThreadSourcesTest)
#include "test_thread_sources.moc"
