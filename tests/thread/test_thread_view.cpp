#include "cubits/buyers/buyers_cubit.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "messages/thread_fixture.h"
#include "support/posted_events.h"
#include "support/test_registry.h"
#include "thread/message_thread.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

const QString historyPath = QStringLiteral("chat/session/%1/message/list");

// The thread over the real holders and the fake backend, with the inbox list loaded.
struct ThreadView {
    ThreadFixture fx;
    std::unique_ptr<BuyersCubit> buyers;
    MessageThread thread;

    ThreadView() {
        buyers = std::make_unique<BuyersCubit>(fx.app.get<GetConversationListUseCase>(),
                                               fx.app.get<UnreadMessageUseCase>(), fx.clock);
        awaitTask(buyers->getConversationList(std::nullopt, true));
        thread.attach(fx.thread.get(), fx.sender.get(), buyers.get());
        thread.setBuyerId(ThreadFixture::buyer);
        thread.setStoreId(ThreadFixture::store);
    }

    FakeBackend& backend() { return fx.app.http.backend; }
    const MessagesState& state() const { return fx.thread->state(); }
    std::optional<ConversationEntity> row() const {
        for (const ConversationEntity& row : buyers->state().buyers)
            if (row.buyerId == ThreadFixture::buyer)
                return row;
        return std::nullopt;
    }
    QList<QByteArray> historyCursors() {
        QList<QByteArray> cursors;
        for (const RecordedRequest& request :
             backend().requestsTo(historyPath.arg(ThreadFixture::buyer)))
            cursors.append(QUrlQuery(QString::fromUtf8(request.query))
                               .queryItemValue(QStringLiteral("cursor"))
                               .toUtf8());
        return cursors;
    }
    void addBuyerMessages(int count) {
        for (int i = 0; i < count; ++i)
            backend().world().addMessage(
                {{QStringLiteral("buyer_id"), ThreadFixture::buyer},
                 {QStringLiteral("content"), QStringLiteral("Pesan %1").arg(i)},
                 {QStringLiteral("is_opposite"), true},
                 {QStringLiteral("send_date"), FakeWorld::now()}});
    }
};

} // namespace

// The thread as its view sees it, over the real holders and HTTP.
class ThreadViewTest : public QObject {
    Q_OBJECT
private slots:
    // A delete, applied once by the thread: the newest message goes, and the conversation row
    // then shows the message below it; the only message of a thread leaves the row alone.
    void deletingTheNewestMessage_data() {
        QTest::addColumn<bool>("onlyMessage");
        QTest::newRow("newest of several") << false;
        QTest::newRow("only message") << true;
    }
    void deletingTheNewestMessage() {
        QFETCH(bool, onlyMessage);
        ThreadView view;
        if (onlyMessage)
            view.backend().world().messages.removeWhere([](const QJsonObject& row) {
                return row.value(QStringLiteral("buyer_id")).toInteger() == ThreadFixture::buyer;
            });
        QVERIFY(view.fx.load(ThreadFixture::buyer));
        view.fx.sendText(QStringLiteral("Salah kirim, maaf"));
        QTRY_VERIFY(view.state().messages.at(0).messageId.value_or(0) > 0);
        const QList<MessageEntity> before = view.state().messages;
        // As the composer does: the reply becomes the row's last message.
        awaitTask(view.buyers->updateBuyerByMessage(before.at(0)));
        QCOMPARE(view.row()->lastMessage, QStringLiteral("Salah kirim, maaf"));
        QCOMPARE(before.size() > 1, !onlyMessage);
        const ConversationEntity rowBefore = *view.row();

        QSignalSpy rows(view.buyers.get(), &CubitBase::stateChanged);
        awaitTask(view.fx.sender->deleteMessage(ThreadFixture::buyer, before.at(0)));
        QCOMPARE(view.state().messages.size(), before.size() - 1);
        QVERIFY(view.state().messages.isEmpty() ||
                view.state().messages.at(0).messageId == before.at(1).messageId);
        if (onlyMessage) {
            // A row update for a row in the list is made at once; a queued one has run by now.
            QVERIFY(postedEventsDelivered());
            QCOMPARE(view.row()->lastMessage, rowBefore.lastMessage);
        } else {
            QTRY_COMPARE(view.row()->lastMessage, before.at(1).content);
        }
    }

    // A first page shorter than its view brings the next one; while it loads, reaching the
    // oldest end asks nothing more; the last page ends the asking.
    void shortFirstPageLoadsTheNext() {
        ThreadView view;
        view.addBuyerMessages(60);
        QVERIFY(view.fx.load(ThreadFixture::buyer));
        QCOMPARE(view.state().messages.size(), 50);
        QVERIFY(!view.state().isLastPage);
        QCOMPARE(view.historyCursors(), QList<QByteArray>{"0"});

        view.thread.laidOut(300, 600);
        QCOMPARE(view.state().fetchStatus, DataStatusEnum::loading);
        QCOMPARE(view.thread.content(), int(MessageThread::list));
        QVERIFY(view.thread.loadingMore());
        view.thread.scrolled(800, 800);
        view.thread.laidOut(300, 600);
        QTRY_COMPARE(view.state().fetchStatus, DataStatusEnum::loaded);
        QCOMPARE(view.historyCursors().size(), 2);
        QVERIFY(view.historyCursors().at(1) != "0");
        QVERIFY(view.state().isLastPage);
        QCOMPARE(view.thread.rows().items().size(), view.state().messages.size());

        view.thread.laidOut(300, 600);
        view.thread.scrolled(800, 800);
        QCOMPARE(view.historyCursors().size(), 2);
    }

    // Skeleton for a first page, failure content when it fails, a toast (and the rows kept)
    // when a later page fails.
    void contentFollowsTheLoads() {
        ThreadView view;
        view.addBuyerMessages(60);
        view.backend().injectFault(
            historyPath.arg(ThreadFixture::buyer),
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})"));
        view.fx.thread->getMessages(ThreadFixture::buyer, true);
        QCOMPARE(view.thread.content(), int(MessageThread::skeleton));
        QTRY_COMPARE(view.thread.content(), int(MessageThread::failure));
        QCOMPARE(view.thread.failureText(), QStringLiteral("Server sibuk"));

        view.backend().clearFaults();
        view.thread.reload();
        QTRY_COMPARE(view.thread.content(), int(MessageThread::list));
        QTRY_COMPARE(view.thread.rows().items().size(), 50);

        QSignalSpy toasts(&view.thread, &MessageThread::effect);
        view.backend().injectFault(
            historyPath.arg(ThreadFixture::buyer),
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})"));
        view.thread.scrolled(800, 800);
        QTRY_COMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).at(0).value<Effect>().message, QStringLiteral("Server sibuk"));
        QCOMPARE(view.thread.content(), int(MessageThread::list));
        QCOMPARE(view.thread.rows().items().size(), 50);
        QVERIFY(!view.thread.loadingMore());
    }

    // A failed reply of yesterday, kept in the box, stands by its time: among yesterday's
    // messages, above today's, under yesterday's one title.
    void failedMessageOfYesterdayStandsAmongYesterdays() {
        ThreadView view;
        view.addBuyerMessages(1);
        const QString yesterday =
            QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toString(Qt::ISODateWithMs);
        view.fx.keep(
            ThreadFixture::failedReply(ThreadFixture::buyer, QStringLiteral("Kemarin"), yesterday));
        QVERIFY(view.fx.load(ThreadFixture::buyer));
        const QList<ThreadRow> rows = view.thread.rows().items().toList();
        const auto failed = std::find_if(rows.begin(), rows.end(), [](const ThreadRow& row) {
            return row.content == QStringLiteral("Kemarin");
        });
        QVERIFY(failed != rows.end());
        QVERIFY(failed->failed);
        QCOMPARE(failed->dayLabel, int(ThreadRow::yesterdayLabel));
        QCOMPARE(rows.at(0).content, QStringLiteral("Pesan 0"));
        int yesterdayTitles = 0;
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if (row > failed)
                QVERIFY(row->dayLabel != ThreadRow::todayLabel);
            yesterdayTitles +=
                row->showDayTitle && row->dayLabel == ThreadRow::yesterdayLabel ? 1 : 0;
        }
        QCOMPARE(yesterdayTitles, 1);
    }
};

PELNARI_TEST(ThreadViewTest)
#include "test_thread_view.moc"
