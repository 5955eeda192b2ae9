/*
 * Loads the conversation column and the phone page as real QML windows over the fake backend and
 * drives them with selections, clicks, wheel turns and realtime messages. Work in the cubits and
 * QML finishes later, so results are mostly polled, then read from the visible items or the
 * cubit's state. One window serves the desktop tests, and their order matters: the first selects
 * the conversation that the next three use. Tests that add messages, faults or a theme put them
 * back for those that follow.
 */
#include "qml_plugin_imports.h"
#include "ui_support/settled_centre.h"
#include "ui_support/window_release.h"

#include "chat_page_holders.h"
#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "core/services/local/preference_store.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/pause_over.h"
#include "support/signed_in_process_locator.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "thread/link_preview_client.h"
#include "thread_screen_locator.h"
#include "ui_support/settled_picture.h"
#include "ui_support/ui_test_env.h"

#include <QColor>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The phone tree below writes the same buyer and store as plain numbers, 90002 and 502, inside its
// QML text, so both places have to change together.
constexpr qint64 screenBuyer = 90002;
constexpr qint64 screenStore = 502;

using ScreenLocator = SignedInProcessLocator;

ScreenLocator& screenLocator() {
    return threadScreenLocator();
}

// Depth-first search that returns the first match, hidden or not, and null when there is none.
// Callers that care about visibility must test it themselves.
QObject* findNamed(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = findNamed(child, name))
            return found;
    // Items made by a view's delegate may be reachable only as visual children and not as QObject
    // children, so both trees are walked.
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findNamed(child, name))
                return found;
    // A window is not an item itself; its visual tree begins at the content item.
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return findNamed(window->contentItem(), name);
    return nullptr;
}

// A null item counts as not shown: the loop body never runs and the final comparison gives false.
// Callers can therefore pass the result of a failed lookup or cast directly.
bool shownItem(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (!up->isVisible())
            return false;
    return item != nullptr;
}

// Every shown item of that name below `node`.
void collectShown(QQuickItem* node, const QString& name, QList<QQuickItem*>& out) {
    // A hidden item ends the descent, so nothing below it is collected even if its name matches.
    // Only visual children are followed, and as an item has one visual parent it cannot be listed
    // twice.
    if (!node || !node->isVisible())
        return;
    if (node->objectName() == name)
        out.append(node);
    for (QQuickItem* child : node->childItems())
        collectShown(child, name, out);
}

// The item has a size and lies within `area` on the screen.
bool drawnInside(QQuickItem* item, QQuickItem* area) {
    // Both rectangles are mapped to scene coordinates, as the two items may have different
    // parents. An item without width or height fails on isEmpty(), so text that was never laid out
    // does not pass.
    const QRectF drawn = item->mapRectToScene(item->boundingRect());
    const QRectF within = area->mapRectToScene(area->boundingRect());
    return !drawn.isEmpty() && within.contains(drawn);
}

// Every shown item below `node` whose text is `text`.
void collectShownText(QQuickItem* node, const QString& text, QList<QQuickItem*>& out) {
    if (!node || !node->isVisible())
        return;
    // An item without a text property reads as an empty string, so this search is meaningful only
    // for a non-empty text.
    if (node->property("text").toString() == text)
        out.append(node);
    for (QQuickItem* child : node->childItems())
        collectShownText(child, text, out);
}

// The holders sit in an ancestor of the page, and their object names are what find() looks up. The
// three columns take 0.25, 0.49 and 0.26 of the width, which add up to the whole window: at 1280
// the middle one is about 627 wide.
const QByteArray screenTree = R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
Window {
    id: window
    visible: true
    width: 1280
    height: 720
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    Item {
        objectName: "chatPage"
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { objectName: "messagesHolder" }
        MessageCubit { objectName: "messageHolder" }
        MonitorSyncBuyerCubit { objectName: "monitorSyncBuyerHolder" }
)" + chatPageHolders() + R"(
        MessageActivityCubit { objectName: "messageActivityHolder" }
        MenuAttachmentCubit { objectName: "menuAttachmentHolder" }
        Row {
            anchors.fill: parent
            Rectangle { width: parent.width * 0.25; height: parent.height; color: AppTheme.colors.cardColor }
            CenterContentPage { width: parent.width * 0.49; height: parent.height }
            Rectangle { width: parent.width * 0.26; height: parent.height; color: AppTheme.colors.cardColor }
        }
    }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)";

// The caller's name here is deliberately shorter than the backend's "Wahyu Anggraini", so the
// phone test can tell which of the two the header shows.
const QByteArray phoneTree = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
Window {
    id: window
    visible: true
    width: 400
    height: 760
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { objectName: "messagesHolder" }
        MessageCubit { objectName: "messageHolder" }
        MonitorSyncBuyerCubit { }
)" + chatPageHolders() + R"(
        ChatDetailPage { anchors.fill: parent; buyerId: 90002; storeId: 502; buyerName: "Wahyu A." }
    }
}
)";

} // namespace

// The desktop conversation column of a seeded conversation, loaded with the app's modules
// over the fake backend.
class ConversationScreenTest : public QObject {
    Q_OBJECT
private:
    // Declared before the root: members are destroyed in reverse order, so the objects go before
    // the engine that runs their bindings.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

    // Null both when the tree failed to load and when its root is not a window; initTestCase
    // relies on this for its check.
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    QObject* find(const char* name) const { return findNamed(m_root.get(), QLatin1String(name)); }
    // Unlike find(), this leaves hidden items out, so an empty list means that nothing of that
    // name is on display.
    QList<QQuickItem*> shown(const char* name) const {
        QList<QQuickItem*> out;
        collectShown(window()->contentItem(), QLatin1String(name), out);
        return out;
    }
    // The picture is kept for people to look at and is not compared with anything; only the saving
    // is checked.
    void screenshot(const QString& name) const {
        settleForPicture(window());
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        QVERIFY(window()->grabWindow().save(QDir(dir).absoluteFilePath(name)));
    }
    // The press goes to the window at the item's centre and not to the item itself, so another
    // item lying on top would receive it.
    void click(QQuickItem* item) const {
        const QPoint centre = settledCentre(item);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    }
    MessagesCubit* thread() const { return qobject_cast<MessagesCubit*>(find("messagesHolder")); }

private slots:
    void initTestCase() {
        useIsolatedSettings();
        ScreenLocator& process = screenLocator();
        LinkPreviewClient::instance().setLoopbackAllowed(true,
                                                         process.http.backend.baseUrl().port());
        FakeWorld& world = process.http.backend.world();
        const QString now = FakeWorld::now();
        world.addMessage(
            {{QStringLiteral("buyer_id"), screenBuyer},
             {QStringLiteral("content"), QStringLiteral("Kak, promonya masih berlaku?")},
             {QStringLiteral("is_opposite"), true},
             {QStringLiteral("send_date"), now}});
        world.addMessage(
            {{QStringLiteral("buyer_id"), screenBuyer},
             {QStringLiteral("content"),
              QStringLiteral("Masih kak, detailnya di http://127.0.0.1/pages/promo ya")},
             {QStringLiteral("is_opposite"), false},
             {QStringLiteral("sender_name"), QStringLiteral("Putri Ayu")},
             {QStringLiteral("agent_id"), 107},
             {QStringLiteral("send_date"), now}});
        // This reply is put in the local box and not in the backend's world, so the thread has to
        // combine both sources. It is saved before the window exists, ready for the first load.
        // Its log text, no_internet, is what later appears as the advice to check the connection.
        MessageEntity failed;
        failed.messageId = 0;
        failed.buyerId = screenBuyer;
        failed.storeId = screenStore;
        failed.content = QStringLiteral("Sudah saya kirim resinya kak");
        failed.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        failed.isOpposite = false;
        failed.isDelivered = true;
        failed.isSendMessage = MessageEntity::failed;
        failed.logMessage = QStringLiteral("no_internet");
        failed.senderName = QStringLiteral("Putri Ayu");
        awaitTask(di().get<HiveService>().saveFailedMessage(failed));

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        // The URL names the inline text in error messages and serves as its base address.
        component.setData(screenTree, QUrl(QStringLiteral("qrc:/thread_test/Tree.qml")));
        m_root.reset(component.create());
        QVERIFY2(window(), qPrintable(component.errorString()));
    }
    void cleanupTestCase() { releaseWindowThenEngine(m_root, m_engine); }

    // Selecting the conversation shows its header and history: buyer and own bubbles, a day
    // title, the failed reply with its reason at the bottom and the link's preview.
    void showsTheSelectedConversation() {
        QObject* buyers = find("buyersHolder");
        // invokeMethod returns false when no invokable method fits the name and arguments, so the
        // check also catches a renamed or changed method.
        QVERIFY(QMetaObject::invokeMethod(buyers, "reset"));
        // Selection works on a conversation in the inbox, so the rows must have arrived before
        // selectBuyerById is called.
        QTRY_VERIFY_WITH_TIMEOUT(
            buyers->property("rows").value<QAbstractItemModel*>()->rowCount() > 0, 15000);
        QVERIFY(QMetaObject::invokeMethod(buyers, "selectBuyerById", Q_ARG(qint64, screenBuyer),
                                          Q_ARG(int, 2)));
        QTRY_VERIFY_WITH_TIMEOUT(!shown("messageUser").isEmpty(), 15000);
        QVERIFY(!shown("messageOpposite").isEmpty());
        QCOMPARE(find("headerBuyerName")->property("text").toString(),
                 QStringLiteral("Wahyu Anggraini"));
        QTRY_VERIFY(!shown("messageDateTitleText").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!shown("linkPreviewTitle").isEmpty(), 15000);
        QCOMPARE(shown("linkPreviewTitle").first()->property("text").toString(),
                 QStringLiteral("Promo Gajian & Gratis Ongkir"));
        // One banner for one seeded failure: a reply listed twice, or a delivered message marked
        // as failed, would change the count.
        const QList<QQuickItem*> banners = shown("messageFailureText");
        QCOMPARE(banners.size(), 1);
        QCOMPARE(banners.first()->property("text").toString(),
                 QStringLiteral("Pesan gagal dikirim. Silahkan periksa koneksi internet dan "
                                "kirim ulang chat Anda."));
        QTRY_VERIFY(!shown("linkPreviewImage").isEmpty());

        screenshot(QStringLiteral("thread_conversation.png"));
        // AppThemeMode and AppTheme each take the dark flag here, the first for the stored choice
        // and the second for the colours that QML reads. Both are set back after the picture,
        // since the following tests share them.
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::dark));
        AppTheme::instance().setDark(true);
        screenshot(QStringLiteral("thread_conversation_dark.png"));
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);
    }

    // The day title stands above its day's messages, in the loaded thread and after a
    // realtime message of that day arrives at the bottom.
    void dayTitleStandsAboveItsDay() {
        // Gives the scene height of a shown text, or nothing while it is not on display, so one
        // call serves both to wait for a text and to compare positions.
        const auto top = [this](const QString& text) -> std::optional<qreal> {
            QList<QQuickItem*> found;
            collectShownText(window()->contentItem(), text, found);
            // A bubble may show its text in more than one item: the highest counts.
            std::optional<qreal> highest;
            for (QQuickItem* item : found) {
                // Scene y grows downwards, so the smallest value is the highest place: items at
                // 214 and 210 give 210.
                const qreal y = item->mapToScene(QPointF(0, 0)).y();
                highest = highest ? std::min(*highest, y) : y;
            }
            return highest;
        };
        const QString today = QStringLiteral("Hari ini");
        const QString first = QStringLiteral("Kak, promonya masih berlaku?");
        // Both values must exist before they are dereferenced below, and the wait makes sure of
        // that.
        QTRY_VERIFY(top(today) && top(first));
        QList<QQuickItem*> titles;
        collectShownText(window()->contentItem(), today, titles);
        QCOMPARE(titles.size(), 1);
        QVERIFY(*top(today) < *top(first));

        MessageEntity arrived;
        // No other message in these tests uses this id, so the removal at the end takes out this
        // one alone.
        arrived.messageId = 990001;
        arrived.buyerId = screenBuyer;
        arrived.storeId = screenStore;
        const QString later = QStringLiteral("Kak, sudah saya bayar ya");
        arrived.content = later;
        arrived.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        arrived.isOpposite = true;
        thread()->updateMessageFromRealtime(arrived);
        QTRY_VERIFY(top(later));
        // The new row can shift or rebuild the title, so it is awaited again before the order is
        // compared.
        QTRY_VERIFY(top(today));
        QVERIFY(*top(today) < *top(first));
        QVERIFY(*top(first) < *top(later));
        // The next tests see the thread as loaded.
        thread()->removeMessageById(990001);
        QTRY_VERIFY(!top(later));
    }

    // While a message is being edited the failure banner steps aside. The desktop menu of the
    // failed reply: Delete takes it out of the thread and the box.
    void deletingTheFailedReplyFromItsMenu() {
        QObject* activity = find("messageActivityHolder");
        // Index 1 needs at least two messages in the thread; the seeded conversation provides
        // them.
        const MessageEntity edited = thread()->state().messages.at(1);
        QVERIFY(QMetaObject::invokeMethod(activity, "updateMessageActivity", Q_ARG(int, 2),
                                          Q_ARG(MessageEntity, edited)));
        QTRY_VERIFY(shown("messageFailureText").isEmpty());
        QVERIFY(QMetaObject::invokeMethod(activity, "reset"));
        QTRY_COMPARE(shown("messageFailureText").size(), 1);

        const QList<QQuickItem*> marks = shown("messageActionsButton");
        // A single visible button is what makes it certain that the click opens the failed reply's
        // menu.
        QCOMPARE(marks.size(), 1);
        click(marks.first());
        // The entry may not exist until the menu has opened, so the wait covers both a null lookup
        // and an entry that is still hidden.
        QTRY_VERIFY(find("customMenuItem2") &&
                    shownItem(qobject_cast<QQuickItem*>(find("customMenuItem2"))));
        // The entry is found by its position in the menu, so its text is checked before the click:
        // a reordered menu fails here and does not trigger another action.
        QCOMPARE(find("customMenuItem2")->property("text").toString(), QStringLiteral("Hapus"));
        click(qobject_cast<QQuickItem*>(find("customMenuItem2")));
        QTRY_VERIFY(shown("messageFailureText").isEmpty());
        // The banner's absence shows only that nothing is drawn, so the cubit's messages and then
        // the box are checked too. A reply left in the box could return with the next load.
        QVERIFY(std::none_of(
            thread()->state().messages.begin(), thread()->state().messages.end(),
            [](const MessageEntity& m) { return m.isSendMessage == MessageEntity::failed; }));
        QVERIFY(awaitTask(di().get<HiveService>().getFailedMessages()).isEmpty());
    }

    // A reader who scrolled up with the wheel stays where they are when a message arrives; a
    // reader at the newest end is shown the new message.
    void arrivingMessageLeavesAReaderWhoScrolledUp() {
        auto* list = qobject_cast<QQuickItem*>(find("messageListView"));
        QVERIFY(list);
        // The offset is read as the distance from the newest end: up to 4 counts as being there,
        // and it grows as the reader goes back in time.
        const auto offset = [list] { return list->property("offset").toReal(); };
        const auto arrive = [this](qint64 id, const QString& content) {
            MessageEntity message;
            message.messageId = id;
            message.buyerId = screenBuyer;
            message.storeId = screenStore;
            message.content = content;
            message.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
            message.isOpposite = true;
            thread()->updateMessageFromRealtime(message);
        };
        QList<qint64> arrived;
        // Thirty rows, ids 991000 to 991029, make the content taller than the list; without that
        // there would be nothing to scroll.
        for (int i = 0; i < 30; ++i) {
            arrived.append(991000 + i);
            arrive(arrived.last(), QStringLiteral("Pesan ke-%1").arg(i));
        }
        QTRY_VERIFY(list->property("maxExtent").toReal() > list->height());
        QTRY_VERIFY(offset() <= 4);

        // The user turns the mouse wheel a notch at a time (up: away from the newest end)
        // until the list has moved as far as they want and stopped. Qt's list lets a notch go
        // by now and then, so the turning goes on at every look while the list stands.
        const auto turnUntil = [this, list](int up, const std::function<bool()>& there) {
            // Meant to be polled: it returns true only when the list stands still and the goal is
            // met. A standing list that falls short gets one more notch, and a moving one is left
            // alone until the next look.
            const bool moving = list->property("moving").toBool();
            if (!moving && there())
                return true;
            if (!moving) {
                const QPointF centre = settledCentre(list);
                // A wheel reports 120 units for one notch, so up = 1 sends +120 and up = -1 sends
                // -120. The pixel delta stays empty and there is no scroll phase, as with a plain
                // mouse wheel.
                QWheelEvent event(centre, window()->mapToGlobal(centre), QPoint(),
                                  QPoint(0, 120 * up), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QGuiApplication::sendEvent(window(), &event);
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(turnUntil(1, [&] { return offset() > 300; }), 20000);
        QVERIFY(!list->property("atNewest").toBool());
        // Taken after the thirty arrivals, so the later counts are relative to a thread that
        // already holds them.
        const int rows = list->property("count").toInt();
        arrived.append(991100);
        arrive(arrived.last(), QStringLiteral("Pesan terbaru"));
        QTRY_COMPARE(list->property("count").toInt(), rows + 1);
        // The new row laid out, and the list's second look after the layout.
        settledCentre(list);
        QVERIFY(pauseOver(std::chrono::milliseconds(0)));
        settledCentre(list);
        // Still far from the newest end (the rows near it may settle their sizes).
        QVERIFY(!list->property("atNewest").toBool());
        // The turning stopped beyond 300, but only 150 is asked for here, which leaves room for
        // rows whose heights change after the arrival.
        QVERIFY(offset() > 150);

        // Back at the end, the next message comes into view.
        QTRY_VERIFY_WITH_TIMEOUT(turnUntil(-1, [&] { return offset() <= 4; }), 20000);
        QVERIFY(list->property("atNewest").toBool());
        arrived.append(991101);
        arrive(arrived.last(), QStringLiteral("Pesan paling baru"));
        QTRY_COMPARE(list->property("count").toInt(), rows + 2);
        QTRY_VERIFY(offset() <= 4);

        for (qint64 id : arrived)
            thread()->removeMessageById(id);
        // The count had reached rows + 2 and 32 ids were removed, the thirty plus two later ones,
        // which leaves rows - 30: the thread as it was before this test.
        QTRY_COMPARE(list->property("count").toInt(), rows - 30);
    }

    // A conversation whose history cannot be read shows why, with Reload in the accent colour,
    // inside the thread (also when the box keeps a failed reply of it); the pinned card, read
    // with the same fault, shows it too. Once reads work again Reload brings the thread and
    // its pinned product.
    void unreadableThreadOffersReload() {
        // A conversation of its own, so selecting it starts a new load while the faults are
        // active, and the seeded one keeps its data.
        constexpr qint64 otherBuyer = 90003;
        // Selecting needs the conversation in the inbox, which an earlier test may have loaded.
        QObject* buyers = find("buyersHolder");
        const auto* inbox = buyers->property("rows").value<QAbstractItemModel*>();
        if (inbox->rowCount() == 0)
            QVERIFY(QMetaObject::invokeMethod(buyers, "reset"));
        QTRY_VERIFY_WITH_TIMEOUT(inbox->rowCount() > 0, 15000);
        MessageEntity kept;
        kept.messageId = 0;
        kept.buyerId = otherBuyer;
        kept.storeId = 503;
        kept.content = QStringLiteral("Pesanan sudah kami proses kak");
        kept.createdAt = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        kept.isOpposite = false;
        kept.isDelivered = true;
        kept.isSendMessage = MessageEntity::failed;
        kept.logMessage = QStringLiteral("no_internet");
        awaitTask(di().get<HiveService>().saveFailedMessage(kept));
        FakeBackend& backend = screenLocator().http.backend;
        // The pointer leads into the backend's own data, so the insert below changes what it
        // serves for this buyer.
        QJsonObject* details = backend.world().buyerDetails.find(otherBuyer);
        QVERIFY(details);
        const QJsonValue product =
            backend.world().products.rows().first().value(QStringLiteral("product_id"));
        details->insert(QStringLiteral("pinned"),
                        QJsonObject{{QStringLiteral("product_id"), product}});
        // Injected only after the inbox has rows, because loading the inbox is a read as well and
        // would fail with the rest. The message in the body is the text expected on screen.
        backend.injectFault(
            "GET", QStringLiteral("{path...}"),
            FakeFault::withStatus(500, R"({"status":500,"message":"Server sibuk"})"));
        // The later tests read the backend whatever happens here.
        const auto readable = qScopeGuard([&backend] {
            // A failed check leaves the test function at once, and the guard still runs then. The
            // buyer's details are looked up anew here.
            backend.clearFaults();
            if (QJsonObject* pinned = backend.world().buyerDetails.find(otherBuyer))
                pinned->remove(QStringLiteral("pinned"));
        });

        QVERIFY(QMetaObject::invokeMethod(buyers, "selectBuyerById", Q_ARG(qint64, otherBuyer),
                                          Q_ARG(int, 2)));
        QTRY_VERIFY_WITH_TIMEOUT(thread()->state().fetchStatus == DataStatusEnum::failed, 15000);
        QTRY_COMPARE(shown("messagesErrorText").size(), 1);
        // The error replaces the list and is not laid over it.
        QVERIFY(shown("messageListView").isEmpty());
        auto* area = qobject_cast<QQuickItem*>(find("messageList"));
        QQuickItem* text = shown("messagesErrorText").first();
        QCOMPARE(text->property("text").toString(), QStringLiteral("Server sibuk"));
        // Being visible is not enough, as the text could be cut off or lie outside the thread, so
        // its drawn rectangle has to fit in the area.
        QTRY_VERIFY(drawnInside(text, area));
        const QList<QQuickItem*> reload = shown("errorReload");
        QCOMPARE(reload.size(), 1);
        QCOMPARE(reload.first()->property("text").toString(), QStringLiteral("Muat Ulang"));
        QCOMPARE(reload.first()->property("color").value<QColor>(), QColor(0xFF615EF0));
        QVERIFY(drawnInside(reload.first(), area));
        QTRY_COMPARE(shown("attachmentPinnedErrorMessage").size(), 1);
        QCOMPARE(shown("attachmentPinnedErrorMessage").first()->property("text").toString(),
                 QStringLiteral("Server sibuk"));
        screenshot(QStringLiteral("thread_unreadable.png"));
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::dark));
        AppTheme::instance().setDark(true);
        screenshot(QStringLiteral("thread_unreadable_dark.png"));
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);

        // Has to come before the click, or Reload would meet the same 500 again.
        backend.clearFaults();
        click(reload.first());
        QTRY_VERIFY_WITH_TIMEOUT(!shown("messageOpposite").isEmpty(), 15000);
        QVERIFY(shown("messagesErrorText").isEmpty());
        // The reply kept in the box appears only now, next to the history that could be read.
        QCOMPARE(shown("messageFailureText").size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(shown("productPinned").size(), 1, 15000);
        QVERIFY(shown("attachmentPinnedError").isEmpty());
        // Takes the kept reply out of the box again, as nothing else here removes it.
        QVERIFY(awaitTask(di().get<HiveService>().deleteFailedMessage(kept)));
    }

    // The phone page opens its conversation (the caller's name stands in while the inbox list
    // does not hold it); a window grown to the desktop width shows the
    // desktop column instead of an empty page, and narrowing it brings the phone layout back.
    void phonePageFollowsTheWindowWidth() {
        // This page gets its own engine and window beside the shared ones. The engine is declared
        // first, so on return the root is destroyed before it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(phoneTree, QUrl(QStringLiteral("qrc:/thread_test/Phone.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto* phone = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY2(phone, qPrintable(component.errorString()));
        // Looks the item up anew on each call, since a change of layout can destroy the old item
        // and create another.
        const auto shownIn = [&](const char* name) {
            auto* item = qobject_cast<QQuickItem*>(findNamed(root.get(), QLatin1String(name)));
            return shownItem(item);
        };
        phone->resize(400, 760);
        QTRY_VERIFY(shownIn("conversationMobileColumn"));
        QTRY_VERIFY_WITH_TIMEOUT(shownIn("messageUser"), 15000);
        // The text is the buyerName passed to the page and not the full name known to the backend.
        QCOMPARE(findNamed(root.get(), QStringLiteral("headerPhoneBuyerName"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Wahyu A."));
        settleForPicture(phone);
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QVERIFY(phone->grabWindow().save(
            QDir(dir).absoluteFilePath(QStringLiteral("thread_conversation_phone.png"))));
        phone->resize(1000, 700);
        QTRY_VERIFY(shownIn("conversationColumn"));
        // findNamed also finds hidden items, so this demands that the phone column is gone and not
        // merely invisible.
        QVERIFY(!findNamed(root.get(), QStringLiteral("conversationMobileColumn")));
        // Going back to 400 must build the phone column again, as it was removed at 1000; the
        // point of change lies somewhere between these widths.
        phone->resize(400, 760);
        QTRY_VERIFY(shownIn("conversationMobileColumn"));
    }
};

PELNARI_TEST(ConversationScreenTest)
#include "test_conversation_screen.moc"
