#include "core/configs/qml/app_theme.h"
#include "core/services/sse/sse_parser.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/message_realtime/message_realtime_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/notification/notification_cubit.h"
#include "cubits/selection_buyer/selection_buyer_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "inbox/buyer_list_driver.h"
#include "inbox/buyer_search.h"
#include "support/appear_limit.h"
#include "support/manual_clock.h"
#include "support/posted_events.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <functional>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString inboxListPath = u"chat/session/list"_s;

// The signed-in frame with the inbox, its list loaded.
struct InboxPage {
    HomeWorld world;
    HomeTree tree;
    BuyersCubit* buyers = nullptr;
    BuyerListDriver* driver = nullptr;

    explicit InboxPage(int width = 1280, bool waitForRows = true,
                       const std::function<void(HomeWorld&)>& before = {}) {
        if (before)
            before(world);
        tree = HomeTree::load(width);
        buyers = tree.find<BuyersCubit>("buyersHolder");
        driver = tree.find<BuyerListDriver>("buyerListDriver");
        if (waitForRows)
            QTRY_VERIFY_WITH_TIMEOUT(buyers && buyers->rows().count() >= 25, 10000);
    }
    qsizetype listRequests() const {
        qsizetype count = 0;
        for (const RecordedRequest& request : world.backend.requestsTo(inboxListPath))
            count += request.path.endsWith(inboxListPath) ? 1 : 0;
        return count;
    }
    QStringList searchesRequested() const {
        QStringList searches;
        for (const RecordedRequest& request : world.backend.requestsTo(inboxListPath))
            if (request.path.endsWith(inboxListPath))
                searches.append(QUrlQuery(QString::fromUtf8(request.query))
                                    .queryItemValue(u"search"_s, QUrl::FullyDecoded));
        return searches;
    }
    qsizetype requestsTo(const QString& path) const {
        return world.backend.requestsTo(path).size();
    }
    int indexOfUnread(int skip = 0) const {
        const auto& rows = buyers->rows().items();
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].unreadMessageCount.value_or(0) > 0 && skip-- == 0)
                return i;
        return -1;
    }
    // Once the row is shown: on a loaded machine its delegate can come late.
    bool clickRow(int index) const {
        const QByteArray name = u"buyerItem%1"_s.arg(index).toUtf8();
        return QTest::qWaitFor([&] { return tree.shown(name.constData()); }, appearLimitMs) &&
               tree.click(name.constData());
    }
    void scrollToEnd() const {
        QMetaObject::invokeMethod(tree.find("buyerListView"), "positionViewAtEnd");
    }
};

// Bytes written to the open streams through the backend's control route.
void pushRaw(HomeWorld& world, const QByteArray& bytes) {
    const QJsonDocument body(QJsonObject{{u"text"_s, QString::fromUtf8(bytes)}});
    QVERIFY(run(world.http.client->post("fake/stream/raw", body)).reply);
}

// A "message" event as the stream sends it, with the seller's side or the buyer's.
QByteArray messageEvent(qint64 buyerId, qint64 messageId, const QString& text, bool fromBuyer,
                        bool fromAi = false) {
    return EventStreams::messageEvent(QJsonObject{
        {u"message_id"_s, messageId},
        {u"buyer_id"_s, buyerId},
        {u"buyer_name"_s, u"Pembeli Baru"_s},
        {u"store_id"_s, 501},
        {u"last_message"_s, text},
        {u"extra_info"_s, QString()},
        {u"send_date"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {u"is_opposite"_s, fromBuyer},
        {u"is_ai_reply"_s, fromAi},
    });
}

// Holds back (or lets through again) what the stream would send.
void silenceStream(HomeWorld& world, bool silent) {
    const QJsonDocument body(QJsonObject{{u"silent"_s, silent}});
    QVERIFY(run(world.http.client->post("fake/stream/silence", body)).reply);
}

int indexOfBuyer(const BuyersCubit* buyers, qint64 buyerId) {
    const auto& rows = buyers->state().buyers;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).buyerId == buyerId)
            return i;
    return -1;
}

void inboxType(QQuickWindow* window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// The active conversation and its stage whenever the list holder publishes.
struct InboxSelectionLog {
    QList<qint64> selected;
    QMetaObject::Connection connection;

    explicit InboxSelectionLog(BuyersCubit* buyers) {
        connection = QObject::connect(buyers, &CubitBase::stateChanged, buyers, [this, buyers] {
            const BuyersState& state = buyers->state();
            if (state.activeStageValue() == int(BuyerOngoingEnum::selected) &&
                (selected.isEmpty() || selected.last() != state.activeBuyerIdValue()))
                selected.append(state.activeBuyerIdValue());
        });
    }
    ~InboxSelectionLog() { QObject::disconnect(connection); }
};

} // namespace

// The desktop inbox in the signed-in frame against the fake backend.
class InboxScreenTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        Toast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // After sign-in the inbox lists the seeded conversations of all four marketplaces, newest
    // first, each row drawn from its record; screenshots at both widths in both themes.
    void listsEveryMarketplace() {
        InboxPage page(1280);
        QVERIFY(page.buyers);
        QTRY_VERIFY(page.tree.shown("buyerItem0"));
        QVERIFY(page.tree.shown("idleChatContent"));
        QCOMPARE(page.tree.text("idleChatTitle"), u"Halo, Dewi Lestari"_s);
        while (!page.buyers->state().isLastPage) {
            const qsizetype before = page.buyers->rows().count();
            page.scrollToEnd();
            QTRY_VERIFY(page.buyers->rows().count() > before);
        }
        QSet<qint64> channels;
        for (const ConversationEntity& row : page.buyers->rows().items())
            channels.insert(row.channelId.value_or(0));
        QCOMPARE(channels, (QSet<qint64>{4, 64, 128, 131076}));
        QMetaObject::invokeMethod(page.tree.find("buyerListView"), "positionViewAtBeginning");
        QTRY_VERIFY(page.tree.shown("buyerItem0"));
        const ConversationEntity& first = page.buyers->rows().at(0);
        QObject* row = page.tree.find("buyerItem0");
        QCOMPARE(row->findChild<QObject*>(u"buyerItemName"_s)->property("text").toString(),
                 first.buyerName.value_or(QString()));
        QCOMPARE(row->findChild<QObject*>(u"buyerItemStore"_s)->property("text").toString(),
                 first.storeName.value_or(QString()));

        for (const int width : {1280, 1701}) {
            page.tree.resize(width);
            for (const bool dark : {false, true}) {
                AppTheme::instance().setDark(dark);
                page.tree.screenshot(
                    u"inbox_desktop_%1%2.png"_s.arg(width).arg(dark ? u"_dark"_s : QString()));
            }
            AppTheme::instance().setDark(false);
        }
        QVERIFY(page.clickRow(1));
        QTRY_VERIFY(page.tree.shown("centerContentPage"));
        page.tree.screenshot(u"inbox_desktop_open_1701.png"_s);
    }

    // Columns by window width: 1700 is not wide, 1701 is; the greeting fills the right until a
    // conversation opens. Below 600 pixels the phone frame replaces the desktop inbox.
    void columnsFollowTheWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("middle");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("599") << 599 << 0.0 << 0.0 << false;
        QTest::newRow("600") << 600 << 0.25 << 0.49 << true;
        QTest::newRow("1700") << 1700 << 0.25 << 0.49 << true;
        QTest::newRow("1701") << 1701 << 0.22 << 0.55 << true;
    }
    void columnsFollowTheWindow() {
        QFETCH(int, width);
        QFETCH(double, left);
        QFETCH(double, middle);
        QFETCH(bool, desktop);
        InboxPage page(1280);
        page.tree.resize(width);
        if (!desktop) {
            QTRY_VERIFY(page.tree.shown("homeMobileScreen"));
            QVERIFY(!page.tree.find("chatScreen"));
            return;
        }
        QTRY_VERIFY(page.tree.shown("chatScreen"));
        QVERIFY(page.tree.find("buyerProfileHolder"));
        QVERIFY(page.tree.shown("idleChatContent"));
        QVERIFY(!page.tree.shown("centerContentPage"));
        QVERIFY(page.clickRow(2));
        QTRY_VERIFY(page.tree.shown("centerContentPage"));
        QVERIFY(page.tree.shown("attachmentPage"));
        QVERIFY(!page.tree.shown("idleChatContent"));
        const qreal total = page.tree.item("chatScreen")->width();
        QVERIFY(total > 0);
        QCOMPARE(qRound(page.tree.item("leftContentScreen")->width()), qRound(total * left));
        QCOMPARE(qRound(page.tree.item("centerContentPage")->width()), qRound(total * middle));
    }

    // A buyer message pushed through the backend's stream moves its row to the top: the
    // model moves the row (no reset), and the top row shows the new message.
    void realtimeMessageMovesItsRow() {
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        const qint64 buyerId = page.buyers->rows().at(12).buyerId;
        QSignalSpy resets(&page.buyers->rows(), &QAbstractItemModel::modelReset);
        QSignalSpy moves(&page.buyers->rows(), &QAbstractItemModel::rowsMoved);
        page.world.pushBuyerMessage(buyerId, u"Kak, stoknya masih ada?"_s);
        QTRY_COMPARE(page.buyers->rows().at(0).buyerId, buyerId);
        QCOMPARE(resets.count(), 0);
        QVERIFY(moves.count() >= 1);
        QMetaObject::invokeMethod(page.tree.find("buyerListView"), "positionViewAtBeginning");
        QTRY_COMPARE(page.tree.find("buyerItem0")
                         ->findChild<QObject*>(u"buyerItemMessage"_s)
                         ->property("text")
                         .toString(),
                     u"Kak, stoknya masih ada?"_s);
    }

    // Once a buyer's message takes the place of a reply that showed the delivery mark, the
    // row's text starts where the text of a row that never had a mark does.
    void lastMessageLinesUpOnceItsMarkGoes() {
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        qint64 replied = -1;
        qint64 plain = -1;
        for (int i = 0; i < 6; ++i) {
            const ConversationEntity& row = page.buyers->rows().at(i);
            const bool text = row.attachmentType.value_or(0) == 0 &&
                              !row.isAutoReply.value_or(false) && !row.isAiReply.value_or(false);
            const bool fromBuyer = row.isOpposite.value_or(false);
            if (text && !fromBuyer && replied < 0)
                replied = row.buyerId;
            if (text && fromBuyer && plain < 0)
                plain = row.buyerId;
        }
        QVERIFY(replied > 0 && plain > 0);
        const auto partOf = [&](qint64 buyerId, const QString& name) -> QQuickItem* {
            const int index = indexOfBuyer(page.buyers, buyerId);
            QQuickItem* row =
                index >= 0 ? page.tree.shownItem(u"buyerItem%1"_s.arg(index)) : nullptr;
            return row ? row->findChild<QQuickItem*>(name) : nullptr;
        };
        const auto textX = [&](qint64 buyerId) {
            QQuickItem* text = partOf(buyerId, u"buyerItemMessage"_s);
            return text ? text->x() : -1.0;
        };
        QTRY_VERIFY(partOf(replied, u"buyerItemDelivery"_s) &&
                    partOf(replied, u"buyerItemDelivery"_s)->isVisible());
        QTRY_VERIFY(textX(plain) >= 0);
        QVERIFY(textX(replied) > textX(plain));

        const QString answer = u"Kak, jadi dikirim hari ini?"_s;
        page.world.pushBuyerMessage(replied, answer);
        QTRY_COMPARE(page.buyers->rows().at(0).buyerId, replied);
        QMetaObject::invokeMethod(page.tree.find("buyerListView"), "positionViewAtBeginning");
        QTRY_VERIFY(partOf(replied, u"buyerItemMessage"_s) &&
                    partOf(replied, u"buyerItemMessage"_s)->property("text").toString() == answer);
        QTRY_COMPARE(textX(replied), textX(plain));
    }

    // A conversation closed by a search and opened again from its result loads afresh: a
    // buyer message that came while it was closed is in the thread, and the header's AI
    // switch is back.
    void conversationOpenedAgainAfterASearchIsLoadedAgain() {
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        auto* thread = page.tree.find<MessagesCubit>("messagesHolder");
        QVERIFY(thread);
        const auto threadHas = [&](const QString& content) {
            for (const MessageEntity& message : thread->state().messages)
                if (message.buyerId == HomeWorld::seededBuyer && message.content == content)
                    return true;
            return false;
        };
        const auto aiSwitchShown = [&] {
            QObject* aiSwitch = page.tree.find("headerAiSwitch");
            return aiSwitch && aiSwitch->property("shown").toBool();
        };
        const int index =
            buyers_rules::indexOfBuyer(page.buyers->state().buyers, HomeWorld::seededBuyer);
        QVERIFY(index >= 0);
        QVERIFY(page.clickRow(index));
        QTRY_COMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(threadHas(u"Wah mantap, makasih kak!"_s));
        QTRY_VERIFY(aiSwitchShown());

        QVERIFY(page.tree.click("searchBuyerTextField"));
        inboxType(page.tree.window(), "Wahyu");
        QTRY_VERIFY(page.tree.shown("idleChatContent"));
        QTRY_COMPARE(page.searchesRequested().last(), u"Wahyu"_s);
        QTRY_VERIFY(page.buyers->state().fetchStatus == DataStatusEnum::loaded);
        QCOMPARE(page.buyers->rows().at(0).buyerId, HomeWorld::seededBuyer);

        const QString news = u"Kak, alamat saya ganti ya"_s;
        page.world.pushBuyerMessage(HomeWorld::seededBuyer, news);
        QTRY_VERIFY(page.tree.shown("buyerItem0"));
        QTRY_COMPARE(page.tree.find("buyerItem0")
                         ->findChild<QObject*>(u"buyerItemMessage"_s)
                         ->property("text")
                         .toString(),
                     news);
        QVERIFY(page.clickRow(0));
        QTRY_COMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(threadHas(news));
        QTRY_VERIFY(aiSwitchShown());
        QTRY_VERIFY(page.tree.shown("threadItem0"));
    }

    // A reply whose answer was lost while the stream was silent stands in its row with the
    // thread's own mark of an unknown outcome, never as delivered; once the server's copy is
    // known (its stream event, or the history read again) the row shows it delivered.
    void lostReplyIsNoSurerInItsRowThanInTheThread_data() {
        QTest::addColumn<bool>("byStream");
        QTest::newRow("confirmed by the stream") << true;
        QTest::newRow("confirmed by the history") << false;
    }
    void lostReplyIsNoSurerInItsRowThanInTheThread() {
        QFETCH(bool, byStream);
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        auto* thread = page.tree.find<MessagesCubit>("messagesHolder");
        const auto rowOf = [&] {
            return buyers_rules::indexOfBuyer(page.buyers->state().buyers, HomeWorld::seededBuyer);
        };
        QVERIFY(page.clickRow(rowOf()));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        silenceStream(page.world, true);
        const QString reply = u"Paketnya sudah kami kirim kak"_s;
        const QString replyPath = u"chat/session/%1/reply"_s.arg(HomeWorld::seededBuyer);
        page.world.backend.injectFault("POST", replyPath, FakeFault::handledThenDropped());
        QVERIFY(page.tree.click("composerInput"));
        inboxType(page.tree.window(), "Paketnya sudah kami kirim kak");
        QVERIFY(page.tree.click("composerSend"));
        QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown("messageFailureText"), 20000);
        QVERIFY(page.tree.text("messageFailureText").startsWith(u"Belum pasti terkirim"_s));
        const auto rowMark = [&]() -> QString {
            QObject* row = page.tree.find(u"buyerItem%1"_s.arg(rowOf()));
            QObject* mark = row ? row->findChild<QObject*>(u"buyerItemDelivery"_s) : nullptr;
            return mark ? mark->property("picture").toString() : QString();
        };
        // The status mark of the reply's own bubble.
        QQuickItem* bubble = page.tree.item("messageFailureText");
        while (bubble && bubble->objectName() != u"messageUser"_s)
            bubble = bubble->parentItem();
        QVERIFY(bubble);
        const QString threadMark =
            bubble->findChild<QObject*>(u"messageStatusIcon"_s)->property("picture").toString();
        QVERIFY(threadMark.endsWith(u"fe_warning.svg"_s));
        QTRY_COMPARE(rowMark(), threadMark);
        page.tree.screenshot(u"inbox_row_unknown_outcome.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"inbox_row_unknown_outcome_dark.png"_s);
        AppTheme::instance().setDark(false);
        page.world.backend.clearFaults();

        silenceStream(page.world, false);
        if (byStream) {
            QJsonObject stored;
            for (const QJsonObject& row : page.world.backend.world().messages.rows())
                if (row.value(u"content"_s).toString() == reply)
                    stored = row;
            QVERIFY(!stored.isEmpty());
            pushRaw(page.world, EventStreams::messageEvent(EventStreams::realtimePayload(
                                    page.world.backend.world(), stored)));
        } else {
            // As the column does when the conversation is chosen again.
            thread->getMessages(HomeWorld::seededBuyer, true);
        }
        const auto delivered = [](const QString& mark) {
            return mark.endsWith(u"ic_check_chats.svg"_s) ||
                   mark.endsWith(u"ic_checklist_delivered.svg"_s);
        };
        QTRY_VERIFY_WITH_TIMEOUT(delivered(rowMark()), 10000);
        QTRY_VERIFY(!page.tree.shown("messageFailureText"));
    }

    // The buyer's answer to a reply takes the open conversation's row, unanswered and on top,
    // whatever the server's clock says against this computer's and the buyer's question: the
    // question comes with the right time, the reply and the answer with the server's.
    void buyersAnswerToAReplyTakesTheRow_data() {
        QTest::addColumn<int>("serverClock");
        QTest::newRow("server 90 s behind") << -90;
        QTest::newRow("clocks agree") << 0;
        QTest::newRow("server 90 s ahead") << 90;
    }
    void buyersAnswerToAReplyTakesTheRow() {
        QFETCH(int, serverClock);
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        FakeWorld& server = page.world.backend.world();
        auto* thread = page.tree.find<MessagesCubit>("messagesHolder");
        auto* realtime = page.tree.find<MessageRealtimeCubit>("messageRealtimeHolder");
        QVERIFY(thread && realtime);
        const auto rowOf = [&] {
            return buyers_rules::indexOfBuyer(page.buyers->state().buyers, HomeWorld::seededBuyer);
        };
        QVERIFY(page.clickRow(rowOf()));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        const QString question = u"Kak, pesanan saya kapan dikirim?"_s;
        QVERIFY(!page.world.pushBuyerMessage(HomeWorld::seededBuyer, question).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(page.buyers->state().buyers.at(0).lastMessage, question, 10000);

        server.setClockOffset(serverClock);
        const QString reply = u"Pesanan dikirim sore ini ya kak"_s;
        QVERIFY(page.tree.click("composerInput"));
        inboxType(page.tree.window(), "Pesanan dikirim sore ini ya kak");
        QVERIFY(page.tree.click("composerSend"));
        const auto confirmedReply = [&]() -> qint64 {
            for (const MessageEntity& message : thread->state().messages)
                if (message.content == reply)
                    return message.messageId.value_or(0);
            return 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(confirmedReply() > 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(realtime->state().message.messageId.value_or(-1),
                                  confirmedReply(), 10000);

        // The buyer answers 5 s after the reply, by the server's clock.
        server.setClockOffset(serverClock + 5);
        const QString answer = u"Oke kak, saya tunggu resinya"_s;
        const QJsonObject stored = page.world.pushBuyerMessage(HomeWorld::seededBuyer, answer)
                                       .value(u"data"_s)
                                       .toObject()
                                       .value(u"message"_s)
                                       .toObject();
        QVERIFY(!stored.isEmpty());

        const auto shownInTopRow = [&](const QString& part) -> QString {
            QObject* row = page.tree.find("buyerItem0");
            QObject* item = row ? row->findChild<QObject*>(part) : nullptr;
            return item && item->property("visible").toBool() ? item->property("text").toString()
                                                              : QString();
        };
        QMetaObject::invokeMethod(page.tree.find("buyerListView"), "positionViewAtBeginning");
        QTRY_COMPARE_WITH_TIMEOUT(shownInTopRow(u"buyerItemMessage"_s), answer, 10000);
        QCOMPARE(rowOf(), 0);
        QTRY_COMPARE(shownInTopRow(u"buyerBadgeReply"_s), u"Balas?"_s);
        // The row's time is the server's for the answer, not one written here.
        const ConversationEntity& row = page.buyers->state().buyers.at(0);
        QVERIFY(!row.localSendDate);
        QCOMPARE(row.sendDate, stored.value(u"send_date"_s).toString());
    }

    // A conversation the inbox has not loaded comes up with its message; only a buyer's
    // message makes it unread, once however often the stream delivers it.
    void realtimeRowNotLoaded_data() {
        QTest::addColumn<bool>("fromBuyer");
        QTest::addColumn<bool>("fromAi");
        QTest::addColumn<int>("deliveries");
        QTest::addColumn<int>("unread");
        QTest::newRow("another agent's reply") << false << false << 1 << 0;
        QTest::newRow("ai reply") << false << true << 1 << 0;
        QTest::newRow("buyer message") << true << false << 1 << 1;
        QTest::newRow("buyer message delivered twice") << true << false << 2 << 1;
    }
    void realtimeRowNotLoaded() {
        QFETCH(bool, fromBuyer);
        QFETCH(bool, fromAi);
        QFETCH(int, deliveries);
        QFETCH(int, unread);
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        constexpr qint64 newBuyer = 880001;
        QCOMPARE(indexOfBuyer(page.buyers, newBuyer), -1);
        const QByteArray event =
            messageEvent(newBuyer, 990001, u"Siap dikirim"_s, fromBuyer, fromAi);
        pushRaw(page.world, deliveries == 2 ? event + event : event);
        QTRY_COMPARE(indexOfBuyer(page.buyers, newBuyer), 0);
        const ConversationEntity row = page.buyers->state().buyers.at(0);
        QCOMPARE(row.lastMessage, u"Siap dikirim"_s);
        QCOMPARE(row.unreadMessageCount.value_or(0), unread);
    }

    // Events whose ids name no message count nothing, however often they come, and make no
    // row of their own.
    void eventsWithoutUsableIdsCountNothing_data() {
        QTest::addColumn<QString>("ids");
        QTest::newRow("no message id") << u"\"buyer_id\": %1"_s;
        QTest::newRow("zero message id") << u"\"buyer_id\": %1, \"message_id\": 0"_s;
        QTest::newRow("negative message id") << u"\"buyer_id\": %1, \"message_id\": -1"_s;
        QTest::newRow("fractional buyer id") << u"\"buyer_id\": 1.5, \"message_id\": 990002"_s;
    }
    void eventsWithoutUsableIdsCountNothing() {
        QFETCH(QString, ids);
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        const ConversationEntity held = page.buyers->state().buyers.at(3);
        const qint64 witness = page.buyers->state().buyers.at(5).buyerId;
        const QByteArray bad = "event: message\ndata: {" + ids.arg(held.buyerId).toUtf8() +
                               ", \"is_opposite\": true, \"last_message\": \"halo\"}\n\n";
        for (int delivery = 0; delivery < 3; ++delivery)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"refused"_s));
        pushRaw(page.world, bad + bad + bad);
        // Read after the bad ones: once its row is up, they were all handled.
        pushRaw(page.world, messageEvent(witness, 990003, u"saksi"_s, false));
        QTRY_COMPARE(page.buyers->state().buyers.at(0).buyerId, witness);
        const int at = indexOfBuyer(page.buyers, held.buyerId);
        QVERIFY(at >= 0);
        QCOMPARE(page.buyers->state().buyers.at(at).unreadMessageCount, held.unreadMessageCount);
        QCOMPARE(page.buyers->state().buyers.at(at).lastMessage, held.lastMessage);
        QCOMPARE(indexOfBuyer(page.buyers, 1), -1);
    }

    // A buyer message over the stream's block limit is dropped with its connection; the inbox
    // reads its first page again, so the row shows the message all the same.
    void messageOverTheBlockLimitStillReachesItsRow() {
        InboxPage page(1280);
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);
        const qint64 buyerId = page.buyers->rows().at(12).buyerId;
        // Far over the limit and sent in pieces, so the stream holds more than the limit
        // without the block's end.
        const QString longText(3 * SseParser::maxPendingBytes, u'k');
        const int piece = int(SseParser::maxPendingBytes * 3 / 2);
        const QJsonDocument body(QJsonObject{{u"buyer_id"_s, buyerId},
                                             {u"content"_s, longText},
                                             {u"chunks"_s, QJsonArray{piece, piece}}});
        QVERIFY(run(page.world.http.client->post("fake/stream/buyer-message", body)).reply);
        QTRY_VERIFY_WITH_TIMEOUT(page.buyers->state().buyers.at(0).buyerId == buyerId &&
                                     page.buyers->state().buyers.at(0).lastMessage == longText,
                                 10000);
    }

    // Three rows tapped, each just inside the pause of the one before: only the last reaches
    // `selected`, a whole pause after its tap. The pause runs on the test's clock, so a slow
    // machine cannot stretch the taps apart.
    void quickTapsSelectOnlyTheLast() {
        ManualClock clock;
        InboxPage page(1280);
        QVERIFY(page.driver);
        page.driver->setClock(clock);
        InboxSelectionLog log(page.buyers);
        QList<qint64> tapped;
        for (int row = 1; row <= 3; ++row)
            tapped.append(page.buyers->rows().at(row).buyerId);
        for (int row = 1; row <= 3; ++row) {
            QVERIFY(page.clickRow(row));
            QCOMPARE(page.buyers->state().activeBuyerIdValue(), tapped.at(row - 1));
            QCOMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selecting));
            clock.advance(BuyerListDriver::selectPause - 1ms);
        }
        QCOMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selecting));
        QVERIFY(log.selected.isEmpty());
        clock.advance(1ms);
        QCOMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
        QCOMPARE(page.buyers->state().activeBuyerIdValue(), tapped.last());
        QCOMPARE(log.selected, QList<qint64>{tapped.last()});
        // Tapping the open conversation again changes nothing.
        QVERIFY(page.clickRow(3));
        QCOMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
    }

    // Opening an unread conversation reads it on the server; the unread total is asked again
    // only when that succeeded, so a failed read leaves the badge as the backend has it.
    void unreadTotalFollowsASuccessfulRead() {
        InboxPage page(1280);
        auto* unread = page.tree.find<UnreadCountCubit>("unreadCountHolder");
        QVERIFY(unread);
        QTRY_VERIFY(unread->state().total > 0);
        const qint64 totalBefore = unread->state().total;
        const int index = page.indexOfUnread();
        QVERIFY(index >= 0);
        const ConversationEntity opened = page.buyers->rows().at(index);
        const QString readPath = u"chat/session/%1/read_message"_s.arg(opened.buyerId);
        const qsizetype counts = page.requestsTo(u"chat/metrics/unread-count"_s);
        QVERIFY(page.clickRow(index));
        QTRY_COMPARE(page.requestsTo(readPath), 1);
        QTRY_VERIFY(page.requestsTo(u"chat/metrics/unread-count"_s) > counts);
        QTRY_COMPARE(unread->state().total, totalBefore - *opened.unreadMessageCount);

        const int failing = page.indexOfUnread();
        QVERIFY(failing >= 0);
        const qint64 failingBuyer = page.buyers->rows().at(failing).buyerId;
        page.world.backend.injectFault(u"chat/session/%1/read_message"_s.arg(failingBuyer),
                                       FakeFault::withStatus(500, R"({"message":"Gagal"})"));
        const qsizetype countsAfter = page.requestsTo(u"chat/metrics/unread-count"_s);
        const qint64 totalAfter = unread->state().total;
        QVERIFY(page.clickRow(failing));
        QTRY_COMPARE(page.requestsTo(u"chat/session/%1/read_message"_s.arg(failingBuyer)), 1);
        QVERIFY(!QTest::qWaitFor(
            [&] { return page.requestsTo(u"chat/metrics/unread-count"_s) > countsAfter; }, 300));
        QCOMPARE(unread->state().total, totalAfter);
    }

    // The next page is asked for at the end of the list, never while one loads and never
    // after the last; the spinner shows under the rows meanwhile.
    void pagesOneAtATime() {
        InboxPage page(1280);
        QCOMPARE(page.listRequests(), 1);
        page.world.backend.injectFault("GET", inboxListPath, FakeFault::delayed(400ms));
        page.scrollToEnd();
        QTRY_COMPARE(page.listRequests(), 2);
        QTRY_VERIFY(page.tree.shown("buyersFooterLoading"));
        page.driver->scrolledToEnd();
        page.scrollToEnd();
        QTRY_COMPARE(page.buyers->rows().count(), 50);
        QCOMPARE(page.listRequests(), 2);
        page.world.backend.clearFaults();
        page.scrollToEnd();
        QTRY_COMPARE(page.buyers->rows().count(), 60);
        QVERIFY(page.buyers->state().isLastPage);
        page.driver->scrolledToEnd();
        page.scrollToEnd();
        // The end is handled on a queued call; a load would show at once.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(page.buyers->state().fetchStatus, DataStatusEnum::loaded);
        QCOMPARE(page.listRequests(), 3);
    }

    // An empty or failed first page takes the list's place: the text alone on a wide window;
    // on a phone the empty-chat picture above it, the empty list greeting the user between
    // them, the block starting at a fifth of the window's height.
    void emptyAndErrorPlaces_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("failed");
        QTest::newRow("desktop, empty") << 1280 << false;
        QTest::newRow("desktop, failed") << 1280 << true;
        QTest::newRow("phone, empty") << 400 << false;
        QTest::newRow("phone, failed") << 400 << true;
    }
    void emptyAndErrorPlaces() {
        QFETCH(int, width);
        QFETCH(bool, failed);
        const bool phone = width < 600;
        InboxPage page(width, false, [&](HomeWorld& world) {
            world.backend.injectFault(
                "GET", inboxListPath,
                failed ? FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})")
                       : FakeFault::withStatus(200, R"({"status":200,"message":"Berhasil",)"
                                                    R"("data":[],"has_more":false})"));
        });
        const QString place = failed ? u"buyersErrorContent"_s : u"buyersEmptyContent"_s;
        QTRY_VERIFY(page.tree.shown(place));
        QCOMPARE(page.tree.text(failed ? u"buyersErrorText"_s : u"buyersEmptyText"_s),
                 failed ? u"Server sibuk"_s : u"Tidak ada pesan"_s);
        QCOMPARE(page.tree.shown(place + u"Picture"_s), phone);
        QCOMPARE(page.tree.shown(place + u"Greeting"_s), phone && !failed);
        if (phone && !failed)
            QCOMPARE(page.tree.text(place + u"Greeting"_s), u"Halo, Dewi Lestari"_s);
        if (phone)
            QCOMPARE(page.tree.item(place + u"Block"_s)->y(), page.tree.window()->height() / 5.0);
        const QString picture = u"inbox_%1_%2"_s.arg(phone ? u"phone"_s : u"desktop"_s,
                                                     failed ? u"error"_s : u"empty"_s);
        page.tree.screenshot(picture + u".png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(picture + u"_dark.png"_s);
        AppTheme::instance().setDark(false);
    }

    // A failed first page takes the list's place without a toast; a failed later page keeps
    // the rows and is told once, however often the list publishes afterwards.
    void failuresAreShownOnce() {
        HomeWorld world;
        world.backend.injectFault(
            "GET", inboxListPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})"));
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.shown("buyersErrorContent"));
        QCOMPARE(tree.text("buyersErrorText"), u"Server sibuk"_s);
        QVERIFY(!CustomToast::instance().showing());
        world.backend.clearFaults();
        QVERIFY(tree.click("refreshBuyersButton"));
        auto* buyers = tree.find<BuyersCubit>("buyersHolder");
        QTRY_COMPARE(buyers->rows().count(), 25);

        world.backend.injectFault(
            "GET", inboxListPath,
            FakeFault::withStatus(500, R"({"status":500,"message":"Halaman gagal"})"));
        QMetaObject::invokeMethod(tree.find("buyerListView"), "positionViewAtEnd");
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Halaman gagal"_s);
        const int serial = CustomToast::instance().serial();
        // The failed page is not asked for again by itself while the list stays at its end.
        const auto pageRequests = [&] {
            qsizetype count = 0;
            for (const RecordedRequest& request : world.backend.requestsTo(inboxListPath))
                count += request.path.endsWith(inboxListPath) ? 1 : 0;
            return count;
        };
        const qsizetype afterFailure = pageRequests();
        QVERIFY(!QTest::qWaitFor([&] { return pageRequests() > afterFailure; }, 400));
        QCOMPARE(CustomToast::instance().serial(), serial);
        world.backend.clearFaults();
        QCOMPARE(buyers->rows().count(), 25);
        QMetaObject::invokeMethod(tree.find("buyerListView"), "positionViewAtBeginning");
        QTRY_VERIFY(tree.shown("buyerItem1"));
        QVERIFY(tree.click("buyerItem1"));
        QTRY_COMPARE(buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
        QCOMPARE(CustomToast::instance().serial(), serial);
    }

    // "Muat Ulang Chat" answered by a gateway's 502 page keeps the listed rows and tells the
    // failure once, in a toast; with nothing listed the failure takes the list's place without
    // one. Either way the next refresh lists page 1.
    void failedRefreshKeepsTheListedRows_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("rows listed") << true;
        QTest::newRow("nothing listed") << false;
    }
    void failedRefreshKeepsTheListedRows() {
        QFETCH(bool, listed);
        const FakeFault gatewayPage = FakeFault::withStatus(
            502, "<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
        InboxPage page(1280, listed, [&](HomeWorld& world) {
            if (!listed)
                world.backend.injectFault("GET", inboxListPath, gatewayPage);
        });
        QSignalSpy effects(page.driver, &BuyerListDriver::effect);
        if (listed) {
            page.world.backend.injectFault("GET", inboxListPath, gatewayPage);
            QVERIFY(page.tree.click("refreshBuyersButton"));
            QTRY_COMPARE(page.buyers->state().fetchStatus, DataStatusEnum::failed);
            QTRY_VERIFY(CustomToast::instance().showing());
            QCOMPARE(CustomToast::instance().message(), u"Bad Response"_s);
            QCOMPARE(effects.size(), 1);
            QCOMPARE(page.buyers->rows().count(), 25);
            QTRY_VERIFY(page.tree.shown("buyerItem0"));
            QVERIFY(!page.tree.shown("buyersErrorContent"));
            QTRY_VERIFY([&] { // the toast has slid in
                const QObject* box = page.tree.find("customToast");
                return box && box->property("slide").toDouble() == 0.0;
            }());
            page.tree.screenshot(u"inbox_refresh_failed.png"_s);
            AppTheme::instance().setDark(true);
            page.tree.screenshot(u"inbox_refresh_failed_dark.png"_s);
            AppTheme::instance().setDark(false);
        } else {
            QTRY_VERIFY(page.tree.shown("buyersErrorContent"));
            QCOMPARE(page.tree.text("buyersErrorText"), u"Bad Response"_s);
            QVERIFY(!CustomToast::instance().showing());
            QCOMPARE(effects.size(), 0);
        }
        page.world.backend.clearFaults();
        QVERIFY(page.tree.click("refreshBuyersButton"));
        QTRY_COMPARE(page.buyers->state().fetchStatus, DataStatusEnum::loaded);
        QCOMPARE(page.buyers->rows().count(), 25);
        QTRY_VERIFY(page.tree.shown("buyerItem0"));
        QVERIFY(!page.tree.shown("buyersErrorContent"));
    }

    // A notification's conversation opens once the first rows arrive, and only when both its
    // buyer and its store match; once rows are listed, a notification opens at once.
    void notificationOpensItsConversation_data() {
        QTest::addColumn<bool>("sameStore");
        QTest::newRow("buyer and store match") << true;
        QTest::newRow("another store") << false;
    }
    void notificationOpensItsConversation() {
        QFETCH(bool, sameStore);
        qint64 store = -1;
        InboxPage page(1280, false, [&](HomeWorld& world) {
            const QJsonObject* seeded =
                world.backend.world().conversations.find(HomeWorld::seededBuyer);
            store = seeded ? seeded->value(u"store_id"_s).toInteger() + (sameStore ? 0 : 1) : -1;
            world.backend.injectFault("GET", inboxListPath, FakeFault::delayed(300ms));
        });
        QVERIFY(store > 0);
        QVERIFY(page.driver);
        auto* notifications = page.tree.find<NotificationCubit>("notificationHolder");
        notifications->onSelectNotification(HomeWorld::seededBuyer, store);
        QVERIFY(page.buyers->rows().count() == 0);
        QVERIFY(page.driver->hasPendingNotification());
        QTRY_VERIFY(page.buyers->rows().count() > 0);
        QVERIFY(!page.driver->hasPendingNotification());
        const QString thread = u"chat/session/%1/message/list"_s.arg(HomeWorld::seededBuyer);
        if (!sameStore) {
            QVERIFY(!QTest::qWaitFor([&] { return page.buyers->state().activeBuyerIdValue() >= 0; },
                                     700));
            QCOMPARE(page.requestsTo(thread), 0);
            return;
        }
        QTRY_COMPARE(page.buyers->state().activeBuyerIdValue(), HomeWorld::seededBuyer);
        QTRY_COMPARE(page.buyers->state().activeStageValue(), int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(page.requestsTo(thread) >= 1);
        QTRY_VERIFY(page.requestsTo(u"buyer/%1/profile"_s.arg(HomeWorld::seededBuyer)) >= 1);
        QTRY_COMPARE(page.requestsTo(u"chat/session/%1/read_message"_s.arg(HomeWorld::seededBuyer)),
                     1);

        // With rows listed: another conversation opens at once and the list returns to its top.
        page.world.backend.clearFaults();
        const ConversationEntity deep = page.buyers->rows().at(20);
        page.scrollToEnd();
        notifications->onSelectNotification(deep.buyerId, deep.storeId.value_or(-1));
        QTRY_COMPARE(page.buyers->state().activeBuyerIdValue(), deep.buyerId);
        QTRY_COMPARE(page.tree.item("buyerListView")->property("contentY").toReal(),
                     page.tree.item("buyerListView")->property("originY").toReal());
    }

    // Typing waits for a pause: two letters and a third within 500 ms load the list once, for
    // the three letters; a search without result says so.
    void searchWaitsForThePause() {
        InboxPage page(1280);
        QVERIFY(page.tree.click("searchBuyerTextField"));
        QElapsedTimer took;
        took.start();
        inboxType(page.tree.window(), "Pu");
        inboxType(page.tree.window(), "s");
        // Only typing within one pause can be expected to send one search.
        const bool quick = took.elapsed() < BuyerSearch::pause.count();
        QTRY_VERIFY(!page.tree.find("buyerSearch")->property("pending").toBool());
        QTRY_COMPARE(page.searchesRequested().last(), u"Pus"_s);
        QTRY_VERIFY(page.buyers->state().fetchStatus == DataStatusEnum::loaded);
        if (quick)
            QCOMPARE(page.searchesRequested(), (QStringList{QString(), u"Pus"_s}));
        for (const ConversationEntity& row : page.buyers->rows().items())
            QVERIFY(row.buyerName.value_or(QString()).contains(u"Pus"_s, Qt::CaseInsensitive));

        inboxType(page.tree.window(), "zzz");
        QTRY_VERIFY(page.tree.shown("buyersEmptyContent"));
        QCOMPARE(page.tree.text("buyersEmptyText"), u"Data tidak ditemukan"_s);
    }

    // An avatar address that is not http(s) is never read from disk: the initials show.
    void localAvatarAddressIsNotRead_data() {
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("path") << u"/etc/hostname"_s;
        QTest::newRow("file url") << u"file:///etc/hostname"_s;
        QTest::newRow("windows path") << u"C:\\Users\\a.png"_s;
    }
    void localAvatarAddressIsNotRead() {
        QFETCH(QString, thumbnail);
        InboxPage page(1280, true, [&](HomeWorld& world) {
            JsonTable& rows = world.backend.world().conversations;
            for (const QJsonObject& row : QList<QJsonObject>(rows.rows()))
                rows.find(row.value(u"buyer_id"_s).toInteger())->insert(u"thumbnail"_s, thumbnail);
        });
        QTRY_VERIFY(page.tree.shown("buyerItem0"));
        QObject* row = page.tree.find("buyerItem0");
        QCOMPARE(row->findChild<QObject*>(u"profilePicture"_s)->property("source").toUrl(), QUrl());
        QVERIFY(row->findChild<QQuickItem*>(u"profileInitials"_s)->isVisible());
    }

    // Read-all selection from the menu needs unread chats; ticking stops at 25 with a toast.
    void readAllSelection() {
        InboxPage page(1280, true, [](HomeWorld& world) {
            JsonTable& rows = world.backend.world().conversations;
            for (const QJsonObject& row : QList<QJsonObject>(rows.rows()))
                rows.find(row.value(u"buyer_id"_s).toInteger())
                    ->insert(u"unread_message_count"_s, 1);
        });
        auto* selection = page.tree.find<SelectionBuyerCubit>("selectionBuyerHolder");
        auto* unread = page.tree.find<UnreadCountCubit>("unreadCountHolder");
        QTRY_VERIFY(unread->state().total > 0);
        QVERIFY(page.tree.click("actionsChatButton"));
        QTRY_VERIFY(page.tree.shown("actionsReadAll"));
        QVERIFY(page.tree.click("actionsReadAll"));
        QTRY_VERIFY(selection->state().selecting());
        for (int i = 0; i < 25; ++i)
            page.driver->selectForRead(page.buyers->rows().at(i).buyerId, true);
        page.driver->selectForRead(990001, true);
        QCOMPARE(selection->state().buyerIds.size(), 25);
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Maksimal 25 yang dapat dipilih"_s);
        page.driver->selectForRead(page.buyers->rows().at(0).buyerId, false);
        QCOMPARE(selection->state().buyerIds.size(), 24);
        // In the selection a tap ticks instead of opening.
        QVERIFY(page.clickRow(0));
        QCOMPARE(selection->state().buyerIds.size(), 25);
        QCOMPARE(page.buyers->state().activeBuyerIdValue(), qint64(-1));
    }
};

PELNARI_TEST(InboxScreenTest)

#include "test_inbox_screen.moc"
