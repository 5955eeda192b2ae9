/*
 * Plays an agent's work in the conversation column with key and mouse events, while a fake backend
 * answers or fails on demand. Each case starts from a fresh world and tree with one seeded
 * conversation open, and ends by taking both down. Results are checked in several places: the
 * items shown, the cubit states behind them, the stored failed replies and the requests that
 * reached the backend. Faults have to be injected before the key or click that sends the request.
 * Checks without a wait state that the change happens at once; the QTRY forms allow for an answer
 * still on its way.
 */
#include "center_content/center_chat_controller.h"
#include "conversation_tree.h"
#include "core/configs/qml/app_theme.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/buyers/buyers_list_rules.h"
#include "cubits/message/message_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/data/local/hive_service.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home/home_world.h"
#include "injection/service_locator.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/theme_screenshots.h"

#include <QColor>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

// Faults are set on this pattern with its literal {buyerId}, while requests are counted on the
// path with the real id filled in, as replies() does.
const QString screenReply = QStringLiteral("chat/session/{buyerId}/reply");

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // Undoes the gamma curve of one channel given from 0 to 1. Very dark values take the
        // straight part, others the power: 0.5 becomes about 0.214.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value on top makes the order of the arguments irrelevant. White on black
    // gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The main road of the desktop conversation: type, Enter, confirmed; with the backend
// failing, the reply shows failed and is resent, edited and deleted from its menu.
class ComposerScreenTest : public QObject {
    Q_OBJECT
private:
    // Declared before the tree, so the world is destroyed after it even when cleanup() has not
    // run.
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;
    // Both pointers lead into the loaded tree and are not owned here. They hold from init() until
    // cleanup() empties the tree.
    BuyersCubit* m_buyers = nullptr;
    MessagesCubit* m_thread = nullptr;

    const QList<MessageEntity>& messages() const { return m_thread->state().messages; }
    // The thread is sorted newest first. It must not be empty, and since this is a reference into
    // the current state, a test that needs the old value later has to copy it.
    const MessageEntity& newest() const { return messages().first(); }
    CenterChatController* controller() const {
        return m_tree.find<QQuickItem>(QStringLiteral("centerChatScreen"))
            ->property("controller")
            .value<CenterChatController*>();
    }
    // The failed replies kept in local storage, read anew on each call, so a check sees what is
    // stored and not what the thread shows.
    QList<MessageEntity> box() const {
        return awaitTask(di().get<HiveService>().getFailedMessages());
    }
    // Counts the posts since init() built the world. A post that the backend handled but whose
    // answer was lost counts too, which lets the resend tests prove that nothing was posted twice.
    int replies() const {
        return int(
            m_world->backend
                .requestsTo(QStringLiteral("chat/session/%1/reply").arg(HomeWorld::seededBuyer))
                .size());
    }

    // Sends one key click per character to the window, so the text lands wherever the focus is.
    // Only Latin-1 text works, because toLatin1() gives 0 for other characters.
    void keys(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(m_tree.window(), c.toLatin1());
    }
    // Clicks the input first to give it the focus. The edit tests call keys() directly instead,
    // since choosing Edit must itself leave the composer ready for typing at the end of its text.
    void type(const QString& text) {
        QVERIFY(m_tree.click(QStringLiteral("composerInput")));
        keys(text);
    }
    // Return sends only because init() switches enterToSendMessage on.
    void pressEnter() { QTest::keyClick(m_tree.window(), Qt::Key_Return); }
    // Opens the failed bubble's menu and clicks one of its entries.
    void choose(int entry) {
        // The click is repeated until it lands, because the button may appear a little after the
        // state that calls for it.
        QTRY_VERIFY(m_tree.click(QStringLiteral("messageActionsButton")));
        // Entries count from 0: the tests use 0 for resend, 1 for edit and 2 for delete.
        const QString item = QStringLiteral("customMenuItem%1").arg(entry);
        QTRY_VERIFY(m_tree.shown(item));
        QVERIFY(m_tree.click(item));
    }
    // Unlike the lost-answer faults this one has no limitedTo(1), so a test calls clearFaults()
    // before a reply that has to succeed. The JSON message is what the failed bubble later carries
    // as its logMessage.
    void failNext() {
        m_world->backend.injectFault("POST", screenReply,
                                     FakeFault::withStatus(500, R"({"message":"server sibuk"})"));
    }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        SettingsEntity settings;
        settings.enterToSendMessage = true;
        // Set before the tree is loaded, so the composer starts with Enter as the send key.
        di().get<AccountHelper>().setSettings(settings);
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
        m_buyers = m_tree.find<BuyersCubit>(QStringLiteral("buyersHolder"));
        m_thread = m_tree.find<MessagesCubit>(QStringLiteral("messagesHolder"));
        QVERIFY(m_buyers && m_thread);
        // Awaited to the end, so the inbox rows are there before one is selected by id.
        awaitTask(m_buyers->getConversationList(std::nullopt, true));
        // Selection has two stages. With "selecting" the column shows its shimmer at once, which
        // the next check relies on by not waiting; "selected" then leads to the loaded messages.
        m_buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selecting));
        QVERIFY(m_tree.shown(QStringLiteral("threadShimmer")));
        m_buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        // Loading may take up to 20 seconds here, more than the default wait. The list item is
        // awaited separately, because the view follows the state.
        QTRY_COMPARE_WITH_TIMEOUT(m_thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        QTRY_VERIFY(m_tree.shown(QStringLiteral("messageList")));
    }
    void cleanup() {
        // The tree goes first, so no cubit in it is alive when the world and its backend
        // disappear.
        m_tree = {};
        m_world.reset();
        // The account helper outlives the world, so the setting is taken back by hand; otherwise
        // Enter would still send in test classes that run later.
        di().get<AccountHelper>().setSettings(std::nullopt);
    }

    void typeEnterConfirmed() {
        type(QStringLiteral("Halo kak, pesanan sudah dikirim"));
        QCOMPARE(controller()->composerText(), QStringLiteral("Halo kak, pesanan sudah dikirim"));
        pressEnter();
        // Checked without a wait: the box empties and the reply heads the thread before the
        // backend has answered. Only the sent mark below is awaited.
        QCOMPARE(controller()->composerText(), QString());
        QCOMPARE(newest().content, QStringLiteral("Halo kak, pesanan sudah dikirim"));
        QTRY_COMPARE(newest().isSendMessage, MessageEntity::sent);
        QCOMPARE(replies(), 1);
        m_tree.screenshot(QStringLiteral("composer_sent.png"));
    }

    // What the agent types stands out from the box in both themes.
    void typedTextIsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void typedTextIsReadable() {
        QFETCH(bool, dark);
        // The theme is switched with the tree already loaded, so the colours read below also show
        // that the items follow a change of theme.
        useTheme(dark);
        type(QStringLiteral("Halo kak"));
        // The colours come from the items' properties and not from pixels, so smoothing at the
        // edges of letters cannot blur the result.
        const QColor text = m_tree.find<QQuickItem>(QStringLiteral("composerInput"))
                                ->property("color")
                                .value<QColor>();
        const QColor box = m_tree.find<QQuickItem>(QStringLiteral("composerFrame"))
                               ->property("color")
                               .value<QColor>();
        m_tree.screenshot(QStringLiteral("composer_typed_%1.png").arg(dark ? u"dark" : u"light"));
        // Back to light before the check, because a failing QVERIFY2 leaves the function and the
        // next cases would run dark.
        useTheme(false);
        // 4.5 is the usual minimum for normal text. Grey #767676 on white just passes with about
        // 4.54.
        QVERIFY2(contrast(text, box) >= 4.5,
                 qPrintable(text.name() + QStringLiteral(" on ") + box.name()));
    }

    // Pasted text is cut at 500 and shows the counter; after the cut the box still follows
    // the column (Enter sends and empties it).
    void pasteIsCutAndStillCleared() {
        auto* input = m_tree.find<QQuickItem>(QStringLiteral("composerInput"));
        QVERIFY(input);
        QVERIFY(m_tree.click(QStringLiteral("composerInput")));
        // Sets the whole text in one change, as a paste does: of 620 characters the last 120 are
        // dropped. Item and controller must both hold 500 right away, or Enter would send
        // something other than what is seen.
        input->setProperty("text", QString(620, u'a'));
        QCOMPARE(input->property("text").toString().size(), 500);
        QCOMPARE(controller()->composerText().size(), 500);
        QTRY_VERIFY(m_tree.shown(QStringLiteral("composerCounter")));
        QCOMPARE(m_tree.shownItem(QStringLiteral("composerCounter"))->property("text").toString(),
                 QStringLiteral("500/500"));
        pressEnter();
        // Reads the item itself, since an empty controller text alone would not show that the box
        // still follows it after the cut.
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!m_tree.shown(QStringLiteral("composerCounter")));
        QTRY_COMPARE(newest().isSendMessage, MessageEntity::sent);
        QCOMPARE(newest().content->size(), 500);
    }

    // A closed conversation offers no composer; an open one has it back.
    void closedConversationHasNoComposer() {
        // A seeded buyer whose conversation is already closed.
        const qint64 closedBuyer = 90005;
        QVERIFY(m_tree.shown(QStringLiteral("composerFrame")));
        m_buyers->selectBuyerById(closedBuyer, int(BuyerOngoingEnum::selected));
        // Once the controller reports closed, the composer must already be hidden, so the two
        // checks after it do not wait.
        QTRY_VERIFY(controller()->closed());
        QVERIFY(!m_tree.shown(QStringLiteral("composerFrame")));
        QVERIFY(!m_tree.shown(QStringLiteral("composerSend")));
        m_buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("composerFrame")));
    }

    // A closed conversation tells who closed it and when; Start Chat asks, asks the backend to
    // open it again and the composer is back. A refused restart keeps the note with the error.
    void closedNoteStartsTheChatAgain_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("dark");
        // Each outcome is paired with one theme, so two runs cover both outcomes and both
        // pictures.
        QTest::newRow("started, light") << false << false;
        QTest::newRow("refused, dark") << true << true;
    }
    void closedNoteStartsTheChatAgain() {
        QFETCH(bool, refused);
        QFETCH(bool, dark);
        const qint64 closedBuyer = 90005;
        const QString status = QStringLiteral("chat/session/%1/status").arg(closedBuyer);
        useTheme(dark);
        m_buyers->selectBuyerById(closedBuyer, int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("chatClosedNote")));
        QVERIFY(!m_tree.shown(QStringLiteral("composerFrame")));
        // The fake backend moves its seeded times to today.
        const QString at = CustomDateUtils::dateTimeToFullDisplayDate(
            m_buyers->state().activeConversation()->closedAt.value_or(QString()));
        // An empty time would let the comparison below pass without proving that the note shows
        // one.
        QVERIFY(!at.isEmpty());
        QCOMPARE(m_tree.shownItem(QStringLiteral("chatClosedNote"))->property("text").toString(),
                 QStringLiteral("Chat ditandai selesai oleh Sari Wulandari\npada %1.").arg(at));
        // A toast of an earlier case would hide the note in the picture.
        CustomToast::instance().dismiss();
        // A dismissed toast still plays its exit, so both flags have to be false before the
        // picture is taken.
        QTRY_VERIFY(!CustomToast::instance().showing() && !CustomToast::instance().exiting());
        m_tree.screenshot(QStringLiteral("composer_closed_%1.png").arg(dark ? u"dark" : u"light"));
        // Injected before the confirming click, as that is what sends the request.
        if (refused)
            m_world->backend.injectFault(
                "POST", QStringLiteral("chat/session/{buyerId}/status"),
                FakeFault::withStatus(500, R"({"message":"gagal membuka chat"})"));

        QVERIFY(m_tree.click(QStringLiteral("chatClosedStart")));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("closeChatConfirm")));
        QVERIFY(m_tree.click(QStringLiteral("closeChatConfirm")));
        // The request is counted in both runs, also when it is refused. Its body must hold
        // is_closed false and nothing else.
        QTRY_COMPARE(m_world->backend.requestsTo(status).size(), 1);
        QCOMPARE(m_world->backend.requestsTo(status).first().bodyJson().object(),
                 (QJsonObject{{QStringLiteral("is_closed"), false}}));
        // The dialog closes whichever way the request ends, so a refusal is told by the toast and
        // not inside the dialog.
        QTRY_VERIFY(m_tree.closed(QStringLiteral("closeChatDialog")));
        if (refused) {
            // The toast carries the backend's own message. It marks the point where the refusal
            // has been handled, so the unchanged note and the missing composer can be checked at
            // once.
            QTRY_COMPARE(CustomToast::instance().message(), QStringLiteral("gagal membuka chat"));
            QVERIFY(controller()->closed());
            QVERIFY(m_tree.shown(QStringLiteral("chatClosedNote")));
            QVERIFY(!m_tree.shown(QStringLiteral("composerFrame")));
            m_tree.screenshot(QStringLiteral("composer_closed_refused.png"));
        } else {
            QTRY_VERIFY(m_tree.shown(QStringLiteral("composerFrame")));
            QVERIFY(!controller()->closed());
            QVERIFY(!m_tree.shown(QStringLiteral("chatClosedNote")));
        }
        useTheme(false);
    }

    // Without the closer or the time only the link is offered.
    void closedNoteNeedsCloserAndTime() {
        const qint64 closedBuyer = 90005;
        m_buyers->selectBuyerById(closedBuyer, int(BuyerOngoingEnum::selected));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("chatClosedNote")));
        // Keeps the conversation closed but takes away both values the note is built from. The
        // note must go while the start link stays.
        m_buyers->updateStatusConversation(closedBuyer, std::nullopt, std::nullopt, true);
        QTRY_VERIFY(!m_tree.shown(QStringLiteral("chatClosedNote")));
        QVERIFY(m_tree.shown(QStringLiteral("chatClosedStart")));
        QVERIFY(controller()->closed());
    }

    // A reply whose answer was lost after the backend stored it, or came as a gateway's page,
    // shows as unknown, with its own text; "Kirim Ulang" finds it on the server and confirms
    // it without posting it again.
    void lostAnswerShowsUnknownAndResendsOnce_data() {
        QTest::addColumn<FakeFault>("answer");
        // The suffix keeps the pictures of the two rows apart: an empty one gives
        // composer_outcome_unknown_light.png, the other
        // composer_outcome_unknown_gateway_light.png.
        QTest::addColumn<QString>("shot");
        QTest::newRow("connection closed") << FakeFault::handledThenDropped() << QString();
        QTest::newRow("gateway's 504 page")
            << FakeFault::handledThenAnswered(504, "<html><body>Gateway Timeout</body></html>",
                                              "text/html")
            << QStringLiteral("_gateway");
    }
    void lostAnswerShowsUnknownAndResendsOnce() {
        QFETCH(FakeFault, answer);
        QFETCH(QString, shot);
        // The backend stores the reply before the answer goes wrong. The limit of 1 leaves later
        // requests untouched, so a second post would succeed and show up in replies().
        m_world->backend.injectFault("POST", screenReply, answer.limitedTo(1));
        type(QStringLiteral("Sudah dikirim kak"));
        pressEnter();
        // This marker in logMessage sets an unknown outcome apart from a plain failure, which
        // carries the server's message there.
        QTRY_COMPARE(newest().logMessage, QStringLiteral("outcome_unknown"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("messageFailureText")));
        QCOMPARE(m_tree.shownItem(QStringLiteral("messageFailureText"))->property("text"),
                 QVariant(qtTrId("message_outcome_unknown")));
        // Its conversation row is not marked failed.
        for (const ConversationEntity& row : m_buyers->state().buyers)
            if (row.buyerId == HomeWorld::seededBuyer)
                QVERIFY(row.isDelivered != false);
        m_tree.screenshot(QStringLiteral("composer_outcome_unknown%1_light.png").arg(shot));
        useTheme(true);
        m_tree.screenshot(QStringLiteral("composer_outcome_unknown%1_dark.png").arg(shot));
        useTheme(false);
        // One post before the resend and still one after it: the reply was confirmed by finding
        // it, not by sending it again.
        QCOMPARE(replies(), 1);

        choose(0);
        QTRY_VERIFY(newest().isSendMessage == MessageEntity::sent &&
                    newest().content == QStringLiteral("Sudah dikirim kak"));
        QTRY_COMPARE(box().size(), 0);
        QCOMPARE(replies(), 1);
        // The unknown bubble must turn into the confirmed one. Two rows with this text would mean
        // that the server's copy was added beside it.
        QCOMPARE(std::count_if(messages().begin(), messages().end(),
                               [](const MessageEntity& m) {
                                   return m.content == QStringLiteral("Sudah dikirim kak");
                               }),
                 1);
    }

    // An edit of a reply that the server stored behind a gateway's page, while the thread
    // cannot be read: nothing goes (as a new reply it would double the first), and everything
    // shows the reply as it was: the thread and the inbox row with its unknown mark, the
    // composer still holding the edit, one toast telling why. Enter, once the thread can be
    // read, edits the stored reply.
    void withdrawnEditComesBack_data() {
        QTest::addColumn<FakeFault>("historyAnswer");
        QTest::newRow("history answered by a gateway's 503 page") << FakeFault::withStatus(
            503, "<html><body>Service Unavailable</body></html>", "text/html");
        QTest::newRow("history answered 500")
            << FakeFault::withStatus(500, R"({"status":500,"message":"Internal Server Error"})");
    }
    void withdrawnEditComesBack() {
        QFETCH(FakeFault, historyAnswer);
        const QString first = QStringLiteral("Paket dikirim hari ini");
        const QString edited = QStringLiteral("Paket dikirim hari ini tiba besok");
        // Gives a copy, so a result kept in a variable stays as it was while the inbox changes. If
        // the buyer has no row, a default entity comes back and the comparisons fail.
        const auto row = [this] {
            for (const ConversationEntity& each : m_buyers->state().buyers)
                if (each.buyerId == HomeWorld::seededBuyer)
                    return each;
            return ConversationEntity{};
        };
        auto* sender = m_tree.find<MessageCubit>(QStringLiteral("senderHolder"));
        QVERIFY(sender);
        // Listens from before the first send, so the single effect expected later also shows that
        // the unknown outcome raised none of its own.
        QSignalSpy effects(sender, &CubitBase::effect);
        m_world->backend.injectFault(
            "POST", screenReply,
            FakeFault::handledThenAnswered(504, "<html><body>Gateway Timeout</body></html>",
                                           "text/html")
                .limitedTo(1));
        type(first);
        pressEnter();
        QTRY_COMPARE(newest().logMessage, QStringLiteral("outcome_unknown"));
        QTRY_VERIFY(row().lastReplyOutcomeUnknown);
        // Both snapshots are taken once thread and inbox carry the unknown mark; the withdrawn
        // edit is measured against them.
        const ConversationEntity before = row();
        const MessageEntity unknown = newest();

        // Set only now, after the first reply has settled. It stays until clearFaults(), so the
        // edit cannot find out whether the server has the first text.
        m_world->backend.injectFault("GET", QStringLiteral("chat/session/{buyerId}/message/list"),
                                     historyAnswer);
        choose(1);
        QTRY_COMPARE(controller()->composerText(), first);
        keys(QStringLiteral(" tiba besok"));
        pressEnter();

        QTRY_COMPARE(effects.size(), 1);
        const QString told = qtTrId("message_edit_withdrawn");
        // The spy keeps one argument list per signal, so this is the first argument of the first
        // effect.
        QCOMPARE(effects.constFirst().constFirst().value<Effect>(), Effect::toastInfo(told));
        QTRY_COMPARE(CustomToast::instance().message(), told);
        QCOMPARE(controller()->composerText(), edited);
        // Still in edit mode, so the next Enter counts as an edit of the stored reply and not as a
        // new message.
        QVERIFY(controller()->editing());
        QCOMPARE(row().lastMessage, first);
        QVERIFY(buyers_rules::awaitsReplyOutcome(row()));
        // The send time must be unchanged too, or the row would look as if something had just been
        // sent.
        QCOMPARE(row().localSendDate, before.localSendDate);
        // Compares the whole message, so a changed status, text or log message would be noticed.
        // The stored copy must match it as well.
        QCOMPARE(messages().first(), unknown);
        QCOMPARE(box(), QList<MessageEntity>{unknown});
        QCOMPARE(replies(), 1);
        m_tree.screenshot(QStringLiteral("composer_edit_withdrawn.png"));

        m_world->backend.clearFaults();
        // Nothing is typed again: the text left in the composer is what gets sent.
        pressEnter();
        QTRY_VERIFY(newest().isSendMessage == MessageEntity::sent && newest().content == edited);
        QTRY_COMPARE(row().lastMessage, edited);
        QVERIFY(!buyers_rules::awaitsReplyOutcome(row()));
        QCOMPARE(controller()->composerText(), QString());
        QTRY_COMPARE(box().size(), 0);
        // Still the one post from the start, since editing the stored reply does not go through
        // the reply path. The effect count below shows that the successful edit adds no toast.
        QCOMPARE(replies(), 1);
        QCOMPARE(effects.size(), 1);
    }

    // Runs three scenes in one thread. Each has to leave the box empty, since the next one checks
    // its size and a leftover would spoil the count.
    void failedThenResendEditDelete() {
        // Fails: shown failed, kept in the box.
        failNext();
        type(QStringLiteral("Stok tinggal dua"));
        pressEnter();
        QTRY_COMPARE(newest().isSendMessage, MessageEntity::failed);
        QCOMPARE(newest().logMessage, QStringLiteral("server sibuk"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("messageFailureBanner")));
        m_tree.screenshot(QStringLiteral("composer_failed_message.png"));
        QCOMPARE(box().size(), 1);

        // Resend: the failed row goes, the new reply is confirmed, the box is empty.
        m_world->backend.clearFaults();
        choose(0);
        // The failed row may be gone before the new one is in, so the list is tested for emptiness
        // before newest() reads its first entry.
        QTRY_VERIFY(!messages().isEmpty() && newest().isSendMessage == MessageEntity::sent &&
                    newest().content == QStringLiteral("Stok tinggal dua"));
        QTRY_COMPARE(box().size(), 0);
        // Exactly one row may carry the text: the failed row has been replaced and not kept beside
        // the new one.
        QCOMPARE(std::count_if(messages().begin(), messages().end(),
                               [](const MessageEntity& m) {
                                   return m.content == QStringLiteral("Stok tinggal dua");
                               }),
                 1);

        // Edit a failed one: the composer takes its text; Enter sends the edited text anew.
        failNext();
        type(QStringLiteral("Ongkir gratis"));
        pressEnter();
        QTRY_COMPARE(newest().isSendMessage, MessageEntity::failed);
        m_world->backend.clearFaults();
        // Faults are already cleared here, so the edited text sent by Enter below gets through.
        choose(1);
        QTRY_COMPARE(controller()->composerText(), QStringLiteral("Ongkir gratis"));
        QVERIFY(controller()->editing());
        keys(QStringLiteral(" hari ini"));
        pressEnter();
        QTRY_VERIFY(newest().isSendMessage == MessageEntity::sent &&
                    newest().content == QStringLiteral("Ongkir gratis hari ini"));
        // The match is on the whole text, so "Ongkir gratis hari ini" does not count as the old
        // reply.
        QVERIFY(std::none_of(messages().begin(), messages().end(), [](const MessageEntity& m) {
            return m.content == QStringLiteral("Ongkir gratis");
        }));
        QTRY_COMPARE(box().size(), 0);
        QVERIFY(!controller()->editing());

        // Delete a failed one: gone from the thread and the box, nothing sent.
        failNext();
        type(QStringLiteral("Salah kirim"));
        pressEnter();
        QTRY_COMPARE(newest().isSendMessage, MessageEntity::failed);
        // Taken after the failed attempt, because the earlier scenes have posted too. Only a post
        // caused by the delete would change the number.
        const int sentBefore = replies();
        choose(2);
        // Once the deleted reply is gone, the edited one from the scene before heads the thread
        // again.
        QTRY_VERIFY(newest().content != QStringLiteral("Salah kirim"));
        QTRY_COMPARE(box().size(), 0);
        QCOMPARE(replies(), sentBefore);
    }
};

// Registers the class with the test runner. The moc include after it is needed because a Q_OBJECT
// class is defined in this .cpp and not in a header.
PELNARI_TEST(ComposerScreenTest)
#include "test_composer_screen.moc"
