#include "core/configs/qml/app_theme.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_world.h"
#include "phone_tree.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "thread/conversation_header.h"
#include "thread/message_thread.h"
#include "ui_support/theme_screenshots.h"
#include "ui_support/thread_rows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 unreadBuyer = 90003; // store 503, two unread messages
constexpr qint64 readBuyer = 90007;   // store 701, nothing unread
constexpr qint64 closedBuyer = 90005; // store 602
constexpr qint64 aiBuyer = 90001;     // AI on, the buyer wrote last

// The phone inbox with one conversation opened as its page, as a tap on its row opens it.
struct PhoneConversation {
    HomeWorld world;
    PhoneTree tree = PhoneTree::load();
    BuyersCubit* buyers = tree.find<BuyersCubit>(u"buyersHolder"_s);
    UnreadCountCubit* unread = tree.find<UnreadCountCubit>(u"unreadCountHolder"_s);

    bool open(qint64 buyerId) const {
        if (!QTest::qWaitFor([&] { return buyers && buyers->rows().count() >= 25; }, 10000))
            return false;
        // What a tap on the row asks for (the tap itself is the phone inbox's test).
        QMetaObject::invokeMethod(tree.find(u"buyerListDriver"_s), "openOnPhone",
                                  Q_ARG(qint64, buyerId));
        return QTest::qWaitFor(
            [&] {
                QQuickItem* top = tree.top();
                return tree.depth() == 2 && top &&
                       qint64(top->property("buyerId").toDouble()) == buyerId &&
                       tree.shownItem(u"conversationMobileColumn"_s) != nullptr;
            },
            appearLimitMs);
    }
    QObject* controller() const {
        QObject* box = tree.shownItem(u"messageTextBox"_s);
        return box ? box->property("controller").value<QObject*>() : nullptr;
    }
    QList<RecordedRequest> replies(qint64 buyerId) const {
        return world.backend.requestsTo(u"chat/session/%1/reply"_s.arg(buyerId));
    }
    QList<RecordedRequest> readMarks(qint64 buyerId) const {
        return world.backend.requestsTo(u"chat/session/%1/read_message"_s.arg(buyerId));
    }
    bool type(const QString& text) const {
        QObject* sender = controller();
        return sender && sender->setProperty("composerText", text);
    }
};

ConversationEntity conversationWith(bool tag, bool needsAdmin, const QString& agent,
                                    const QString& group) {
    ConversationEntity row;
    row.buyerId = 1;
    if (tag)
        row.tagBuyer = TagEntity{};
    row.needHumanIntervention = needsAdmin;
    if (!agent.isNull())
        row.agentName = agent;
    if (!group.isNull())
        row.groupName = group;
    return row;
}

} // namespace

class PhoneConversationTest : public QObject {
    Q_OBJECT

private slots:
    void titleBarHeightFollowsItsLines_data() {
        QTest::addColumn<bool>("tag");
        QTest::addColumn<bool>("needsAdmin");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("height");
        QTest::newRow("tag and agent") << true << false << u"Sari"_s << QString() << 52;
        QTest::newRow("need admin and group") << false << true << QString() << u"CS"_s << 52;
        QTest::newRow("group only") << false << false << QString() << u"CS"_s << 44;
        QTest::newRow("tag only") << true << false << QString() << QString() << 44;
        QTest::newRow("blank agent counts as none") << false << false << u""_s << QString() << 40;
        QTest::newRow("neither") << false << false << QString() << QString() << 40;
    }
    void titleBarHeightFollowsItsLines() {
        QFETCH(bool, tag);
        QFETCH(bool, needsAdmin);
        QFETCH(QString, agent);
        QFETCH(QString, group);
        QFETCH(int, height);
        const ConversationEntity row = conversationWith(tag, needsAdmin, agent, group);
        QCOMPARE(ConversationHeader::phoneBarHeightOf(&row), height);
        QCOMPARE(ConversationHeader::phoneBarHeightOf(nullptr), 40);
    }

    // Opening a conversation with unread messages marks it read and lowers the badge by one;
    // one without unread messages sends no mark.
    void openingMarksUnreadConversationsRead() {
        PhoneConversation page;
        QTRY_VERIFY(page.unread && page.unread->state().total > 0);
        const qint64 total = page.unread->state().total;
        QVERIFY(page.open(unreadBuyer));
        QTRY_COMPARE(page.readMarks(unreadBuyer).size(), 1);
        QTRY_COMPARE(page.unread->state().total, total - 1);
        page.tree.screenshot(u"phone_conversation.png"_s);

        QMetaObject::invokeMethod(page.tree.top(), "close");
        QTRY_COMPARE(page.tree.depth(), 1);
        QVERIFY(page.open(readBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"composerInput"_s));
        QCOMPARE(page.readMarks(readBuyer).size(), 0);
    }

    // Send goes to the page's own buyer and store, and the message joins its thread.
    void sendsToItsOwnConversation() {
        PhoneConversation page;
        QVERIFY(page.open(unreadBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"composerInput"_s));
        QVERIFY(page.type(u"Siap kak, kami cek dulu"_s));
        QTRY_VERIFY(page.tree.shown(u"composerSend"_s));
        QVERIFY(page.tree.click(u"composerSend"_s));
        QTRY_COMPARE(page.replies(unreadBuyer).size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(page.replies(unreadBuyer).first().body).object();
        QCOMPARE(body.value(u"content"_s).toString(), u"Siap kak, kami cek dulu"_s);
        QTRY_COMPARE(page.controller()->property("composerText").toString(), QString());

        QMetaObject::invokeMethod(page.tree.top(), "close");
        QTRY_COMPARE(page.tree.depth(), 1);
        QTRY_COMPARE(page.buyers->state().activeBuyerIdValue(), -1);
    }

    // The AI's suggestions stand above the phone composer; one sends to the page's buyer.
    void aiSuggestionsSendFromThePage() {
        PhoneConversation page;
        QVERIFY(page.open(aiBuyer));
        QQuickItem* send = nullptr;
        QTRY_VERIFY((send = page.tree.shownItem(u"aiSuggestionSend"_s)) != nullptr);
        page.tree.screenshot(u"phone_conversation_ai.png"_s);
        QVERIFY(page.tree.clickAt(send));
        QTRY_COMPARE(page.replies(aiBuyer).size(), 1);
    }

    // With the AI's suggestions shown, a reply sent and a buyer message that arrives both lie
    // wholly in the visible thread, above the panel.
    void newestRowsStayAboveSuggestions() {
        PhoneConversation page;
        QVERIFY(page.open(aiBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"aiSuggestionSend"_s) != nullptr);
        QQuickItem* panel = page.tree.shownItem(u"phoneAiAssistContent"_s);
        QQuickItem* view = page.tree.shownItem(u"messageListView"_s);
        QVERIFY(panel && view);
        QObject* realtime = page.tree.find(u"messageRealtimeHolder"_s);
        QVERIFY(realtime && QMetaObject::invokeMethod(realtime, "connect"));
        QTRY_COMPARE(page.world.backend.eventStreams().openCount(), 1);

        const QString reply = u"Baik kak, pesanan kami proses hari ini"_s;
        QVERIFY(page.type(reply));
        QTRY_VERIFY(page.tree.shown(u"composerSend"_s));
        QVERIFY(page.tree.click(u"composerSend"_s));
        QTRY_COMPARE(page.replies(aiBuyer).size(), 1);
        QTRY_VERIFY(threadRowWhollyShown(view, reply, panel));

        const QString buyerText = u"Terima kasih kak, ditunggu ya"_s;
        page.world.pushBuyerMessage(aiBuyer, buyerText);
        QTRY_VERIFY(threadRowWhollyShown(view, buyerText, panel));
        QTRY_VERIFY(page.tree.shownItem(u"aiSuggestionSend"_s) != nullptr);
        QTRY_VERIFY(threadRowWhollyShown(view, buyerText, panel));
        QVERIFY(threadRowWhollyShown(view, reply, panel));
        page.tree.screenshot(u"phone_conversation_thread_end_ai.png"_s);
    }

    // An order message opens that order's detail.
    void anOrderMessageOpensItsDetail() {
        PhoneConversation page;
        QVERIFY(page.open(aiBuyer));
        QQuickItem* view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = page.tree.shownItem(u"messageListView"_s)) != nullptr,
                                 20000);
        // The card's centre where the user sees it: inside the list, not under the panels below.
        const auto card = [&]() -> QQuickItem* {
            QQuickItem* order = page.tree.shownItem(u"messageAttachmentOrder"_s);
            const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            return order && seen.contains(
                                order->mapToScene(QPointF(order->width() / 2, order->height() / 2)))
                       ? order
                       : nullptr;
        };
        // Older than the newest rows, the card may lie above what the list shows beside the AI
        // panel: the user scrolls it to the middle.
        QQuickItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (row = page.tree.shownItem(u"messageAttachmentOrder"_s)) != nullptr, 20000);
        QQuickItem* rows = view->property("contentItem").value<QQuickItem*>();
        while (row && row->parentItem() != rows)
            row = row->parentItem();
        QVERIFY(row);
        view->setProperty("atNewest", false);
        QVERIFY(QMetaObject::invokeMethod(view, "positionViewAtIndex",
                                          Q_ARG(int, row->property("index").toInt()),
                                          Q_ARG(int, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(card() != nullptr, 20000);
        // The thread may still settle at its end as rows and panels take their sizes: a tap
        // that found the card moving is tried again (once the dialog is up, its surround takes
        // any further tap).
        QTRY_VERIFY_WITH_TIMEOUT(page.tree.shown(u"orderDetailDialog"_s) ||
                                     (card() && page.tree.clickAt(card()) && false),
                                 20000);
    }

    // A closed conversation's page ends in the note band; Start Chat opens it again on the
    // backend and brings the composer back, and a refused restart keeps the band.
    void closedNoteStartsTheChatAgain_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("dark");
        QTest::newRow("started, light") << false << false;
        QTest::newRow("refused, dark") << true << true;
    }
    void closedNoteStartsTheChatAgain() {
        QFETCH(bool, refused);
        QFETCH(bool, dark);
        useTheme(dark);
        PhoneConversation page;
        QVERIFY(page.open(closedBuyer));
        QTRY_VERIFY(page.tree.shown(u"chatClosedNote"_s));
        QVERIFY(!page.tree.shownItem(u"composerInput"_s));
        // The fake backend moves its seeded times to today.
        const QString at = CustomDateUtils::dateTimeToFullDisplayDate(
            page.buyers->state().activeConversation()->closedAt.value_or(QString()));
        QCOMPARE(page.tree.text(u"chatClosedNote"_s),
                 u"Chat ditandai selesai oleh Sari Wulandari\npada %1."_s.arg(at));
        // The band runs from edge to edge.
        QQuickItem* band = page.tree.shownItem(u"chatClosedContent"_s);
        QCOMPARE(band->mapToScene(QPointF(0, 0)).x(), 0.0);
        QCOMPARE(band->width(), page.tree.window()->width());
        // A toast of an earlier case would hide the band in the picture.
        CustomToast::instance().dismiss();
        QTRY_VERIFY(!CustomToast::instance().showing() && !CustomToast::instance().exiting());
        page.tree.screenshot(u"phone_conversation_closed_%1.png"_s.arg(dark ? u"dark" : u"light"));
        if (refused)
            page.world.backend.injectFault(
                "POST", u"chat/session/{buyerId}/status"_s,
                FakeFault::withStatus(500, R"({"message":"gagal membuka chat"})"));

        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"chatClosedStart"_s)));
        QTRY_VERIFY(page.tree.shown(u"closeChatConfirm"_s));
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"closeChatConfirm"_s)));
        const QString status = u"chat/session/%1/status"_s.arg(closedBuyer);
        QTRY_COMPARE(page.world.backend.requestsTo(status).size(), 1);
        QCOMPARE(page.world.backend.requestsTo(status).first().bodyJson().object(),
                 (QJsonObject{{u"is_closed"_s, false}}));
        if (refused) {
            QTRY_COMPARE(CustomToast::instance().message(), u"gagal membuka chat"_s);
            QVERIFY(page.tree.shown(u"chatClosedNote"_s));
            QVERIFY(!page.tree.shownItem(u"composerInput"_s));
        } else {
            QTRY_VERIFY(page.tree.shownItem(u"composerInput"_s));
            QVERIFY(!page.tree.shown(u"chatClosedNote"_s));
        }
        useTheme(false);
    }

    // While another conversation is the active one, the page refuses to send; a closed
    // conversation offers no composer at all.
    void refusesSendsOutsideItsConversation() {
        PhoneConversation page;
        QVERIFY(page.open(unreadBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"composerInput"_s));
        page.buyers->selectBuyerById(readBuyer, 2);
        QVERIFY(page.type(u"Untuk siapa?"_s));
        QMetaObject::invokeMethod(page.controller(), "sendMessage");
        QTRY_VERIFY(CustomToast::instance().showing());
        // A send that went ahead empties the composer at once.
        QCOMPARE(page.controller()->property("composerText").toString(), u"Untuk siapa?"_s);
        QCOMPARE(page.replies(unreadBuyer).size(), 0);
        QCOMPARE(page.replies(readBuyer).size(), 0);
        QMetaObject::invokeMethod(page.tree.top(), "close");
        QTRY_COMPARE(page.tree.depth(), 1);

        QVERIFY(page.open(closedBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"composerClosed"_s));
        QVERIFY(!page.tree.shownItem(u"composerInput"_s));
        QVERIFY(page.type(u"Halo"_s));
        QMetaObject::invokeMethod(page.controller(), "sendMessage");
        QCOMPARE(page.controller()->property("composerText").toString(), u"Halo"_s);
        QCOMPARE(page.replies(closedBuyer).size(), 0);
        page.tree.screenshot(u"phone_conversation_closed.png"_s);
    }

    // A reply or a resend still on its way when its page closes: the page opened again shows its
    // outcome, once, as the desktop column does.
    void anOutcomeReachesThePageOpenedAgain_data() {
        QTest::addColumn<bool>("resend");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("a reply refused") << false << false;
        QTest::newRow("a reply delivered") << false << true;
        QTest::newRow("a resend delivered") << true << true;
    }
    void anOutcomeReachesThePageOpenedAgain() {
        QFETCH(bool, resend);
        QFETCH(bool, delivered);
        // Each row its own text: the machine's box keeps what a row before left.
        const QString text = u"Paket dikirim besok pagi kak (%1)"_s.arg(QTest::currentDataTag());
        PhoneConversation page;
        FakeBackend& backend = page.world.backend;
        auto* thread = page.tree.find<MessagesCubit>(u"messagesHolder"_s);
        QVERIFY(thread);
        const auto rows = [&] {
            QList<MessageEntity> out;
            for (const MessageEntity& row : thread->state().messages)
                if (row.content == text)
                    out.append(row);
            return out;
        };
        const QString route = u"chat/session/%1/reply"_s.arg(readBuyer);
        QVERIFY(page.open(readBuyer));
        QTRY_VERIFY(page.tree.shownItem(u"composerInput"_s));
        backend.injectFault("POST", route,
                            resend ? FakeFault::withStatus(400, R"({"status": 400})")
                                   : FakeFault::hanging());
        QVERIFY(page.type(text));
        QMetaObject::invokeMethod(page.controller(), "sendMessage");
        if (resend) {
            QTRY_VERIFY(rows().size() == 1 &&
                        rows().first().isSendMessage == MessageEntity::failed);
            backend.injectFault("POST", route, FakeFault::hanging());
            auto* view = page.tree.find<MessageThread>(u"messageThread"_s);
            QVERIFY(view);
            view->resend(ThreadRow::keyOf(rows().first()));
        }
        QTRY_COMPARE(backend.heldRequestCount(), 1);

        QMetaObject::invokeMethod(page.tree.top(), "close");
        QTRY_COMPARE(page.tree.depth(), 1);
        QVERIFY(page.open(readBuyer));
        QTRY_COMPARE(rows().size(), 1);
        QCOMPARE(rows().first().isSendMessage, MessageEntity::sending);
        if (resend)
            page.tree.screenshot(u"phone_resend_opened_again.png"_s);
        backend.clearFaults();
        if (delivered)
            backend.releaseHeldRequests();
        else
            backend.refuseHeldRequests(400, R"({"status": 400, "message": "Pesan tidak valid"})");
        const auto outcome = delivered ? MessageEntity::sent : MessageEntity::failed;
        QTRY_VERIFY(rows().size() == 1 && rows().first().isSendMessage == outcome);
        QCOMPARE(page.replies(readBuyer).size(), resend ? 2 : 1);
    }
};

PELNARI_TEST(PhoneConversationTest)
#include "test_phone_conversation.moc"
