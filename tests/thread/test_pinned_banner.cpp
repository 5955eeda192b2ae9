/*
 * Drives the pinned banner of a conversation in real QML windows over a fake backend, finding
 * items by objectName and checking their visibility, texts and toggle. One desktop window is built
 * up front and shared by the desktop cases. The phone case destroys that window and builds its own
 * from a second tree for each data row, so it has to stay last: Qt Test runs slots in declaration
 * order. A conversation is opened by invoking selectBuyerById on the buyers holder once the list
 * has rows. Loading is asynchronous, so the first check after each opening polls instead of
 * comparing at once.
 */
#include "chat_page_holders.h"
#include "qml_plugin_imports.h"
#include "thread_screen_locator.h"
#include "ui_support/settled_centre.h"
#include "ui_support/window_release.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/settled_picture.h"
#include "ui_support/ui_test_env.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace {

// The top seeded conversation: its newest attachment message is an order.
constexpr qint64 pinnedBuyer = 90001;
// With its metadata loading normally, this conversation must show no banner; the error case relies
// on that in its last step.
constexpr qint64 unpinnedBuyer = 90004;

// Built during static initialisation, so chatPageHolders() runs before main. The columns take
// 0.25, 0.49 and 0.26 of the width, which leaves the page under test about 627 of the 1280 pixels
// between two plain rectangles.
const QByteArray pinnedTree = R"(
import QtQuick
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
    Item {
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { }
        MessageCubit { }
        MonitorSyncBuyerCubit { }
)" + chatPageHolders() + R"(
        MessageActivityCubit { }
        MenuAttachmentCubit { }
        Row {
            anchors.fill: parent
            Rectangle { width: parent.width * 0.25; height: parent.height; color: AppTheme.colors.cardColor }
            CenterContentPage { width: parent.width * 0.49; height: parent.height }
            Rectangle { width: parent.width * 0.26; height: parent.height; color: AppTheme.colors.cardColor }
        }
    }
}
)";

// The buyerId of -1 is a placeholder that the test replaces through initial properties. It is a
// real because a QML int has only 32 bits, while a real holds whole numbers exactly up to 2^53.
const QByteArray pinnedPhoneTree = R"(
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
    color: AppTheme.colors.scaffoldBackgroundColor
    property real buyerId: -1
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        BuyersCubit { objectName: "buyersHolder" }
        MessagesCubit { }
        MessageCubit { }
        MonitorSyncBuyerCubit { }
)" + chatPageHolders() + R"(
        ChatDetailPage { anchors.fill: parent; buyerId: window.buyerId }
    }
}
)";

// Depth-first search over visual children rather than QObject children, so it also reaches items
// parented only visually, such as delegates. With duplicate names the first match in sibling order
// wins; null means no match.
QQuickItem* pinnedFind(QQuickItem* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QQuickItem* child : node->childItems())
        if (QQuickItem* found = pinnedFind(child, name))
            return found;
    return nullptr;
}

// Walks up to the root because opacity() reports an item's own value: a child of a fully
// transparent parent still reads 1. Size, position and clipping play no part. A null item skips
// the loop and counts as not shown.
bool pinnedShown(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return item != nullptr;
}

} // namespace

// The asked-about banner under the desktop conversation header, over the fake backend.
class PinnedBannerTest : public QObject {
    Q_OBJECT
private:
    // Declared before m_root, so default destruction, which runs in reverse order, would also drop
    // the QML objects before their engine.
    std::unique_ptr<QQmlEngine> m_engine;
    // Root of the desktop tree; null once the phone case has started, so the helpers below can't
    // be used from then on.
    std::unique_ptr<QObject> m_root;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    // Searches afresh on every call, so the polling macros notice items that QML creates or
    // destroys between two attempts.
    QQuickItem* item(const char* name) const {
        return pinnedFind(window()->contentItem(), QLatin1String(name));
    }
    bool shown(const char* name) const { return pinnedShown(item(name)); }
    // The marker text keeps an absent item apart from one whose text is empty when a comparison
    // fails. Visibility is not checked here.
    QString text(const char* name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<missing>");
    }
    FakeBackend& backend() const { return threadScreenLocator().http.backend; }
    // Verifies only that the call could be made; the caller has to wait for the result. A failed
    // QVERIFY returns from this helper, not from the calling test.
    void open(qint64 buyerId) const {
        QObject* buyers = m_root->findChild<QObject*>(QStringLiteral("buyersHolder"));
        QVERIFY(QMetaObject::invokeMethod(buyers, "selectBuyerById", Q_ARG(qint64, buyerId),
                                          Q_ARG(int, 2)));
    }
    // Saves a light and then a dark picture: "pinned_banner" gives pinned_banner_light.png and
    // pinned_banner_dark.png.
    void screenshots(const QString& name) const {
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        for (const bool dark : {false, true}) {
            awaitTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark
                                                             : ThemeSettingEnum::light));
            AppTheme::instance().setDark(dark);
            settleForPicture(window());
            QVERIFY(window()->grabWindow().save(QDir(dir).absoluteFilePath(
                name + (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png")))));
        }
        // Both theme singletons outlive the case, so both go back to light for the cases that
        // follow.
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);
    }

private slots:
    // Settings are isolated first, before the locator or any QML can touch them. The locator is
    // called for its effect alone, ahead of the QML tree that depends on it.
    void initTestCase() {
        useIsolatedSettings();
        threadScreenLocator();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        // The URL need not exist: it serves as the base for relative paths and as the file name in
        // error messages.
        component.setData(pinnedTree, QUrl(QStringLiteral("qrc:/pinned_test/Tree.qml")));
        m_root.reset(component.create());
        QVERIFY2(window(), qPrintable(component.errorString()));
        QObject* buyers = m_root->findChild<QObject*>(QStringLiteral("buyersHolder"));
        QVERIFY(QMetaObject::invokeMethod(buyers, "reset"));
        // The cases select conversations by id, so setup ends only when the list holds rows.
        QTRY_VERIFY_WITH_TIMEOUT(
            buyers->property("rows").value<QAbstractItemModel*>()->rowCount() > 0, 15000);
    }
    // Runs after each test function and data row, failed ones included, so an injected fault can't
    // leak into the next.
    void cleanup() { backend().clearFaults(); }
    void cleanupTestCase() { releaseWindowThenEngine(m_root, m_engine); }

    // The pinned order shows open under the header; its toggle closes and reopens the body.
    void pinnedOrderShowsAndFolds() {
        open(pinnedBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderPinned"), 15000);
        QVERIFY(!shown("attachmentPinnedError"));
        QCOMPARE(text("pinnedBannerTitle"),
                 QStringLiteral("Pembeli sedang menanyakan pesanan ini"));
        QCOMPARE(text("pinnedItemFirstLine"), QStringLiteral("No. Pesanan: SO-2024-000001"));
        QCOMPARE(text("pinnedBannerToggleText"), QStringLiteral("Tutup"));
        screenshots(QStringLiteral("pinned_banner"));

        // The toggle names the action on offer: "Tutup" (close) while open, "Buka" (open) while
        // folded. Once the polled label reads "Buka", the body must already be hidden, so the next
        // check doesn't wait.
        QTest::mouseClick(window(), Qt::LeftButton, {}, settledCentre(item("pinnedBannerToggle")));
        QTRY_COMPARE(text("pinnedBannerToggleText"), QStringLiteral("Buka"));
        QVERIFY(!shown("pinnedItemFirstLine"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, settledCentre(item("pinnedBannerToggle")));
        QTRY_VERIFY(shown("pinnedItemFirstLine"));
    }

    // A failed load shows the fallback banner with the server's reason; a later conversation
    // without a pin shows no banner.
    void failedLoadShowsItsReason() {
        // Injected before the conversation opens, because opening it triggers the load. The banner
        // must show the message field of this 500 body, not a generic text.
        backend().injectFault(
            "GET", QStringLiteral("chat/session/{buyerId}/metadata"),
            FakeFault::withStatus(500, R"({"message":"Metadata tidak tersedia"})"));
        open(unpinnedBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(shown("attachmentPinnedError"), 15000);
        QVERIFY(!shown("orderPinned"));
        QCOMPARE(text("pinnedBannerTitle"), QStringLiteral("Pembeli sedang menanyakan sesuatu"));
        QCOMPARE(text("attachmentPinnedErrorMessage"), QStringLiteral("Metadata tidak tersedia"));
        screenshots(QStringLiteral("pinned_banner_error"));

        backend().clearFaults();
        // Going through a pinned conversation first puts a banner on screen, so the last step
        // proves that it disappears and not merely that it never came.
        open(pinnedBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(shown("orderPinned"), 15000);
        open(unpinnedBuyer);
        QTRY_VERIFY_WITH_TIMEOUT(!shown("headerAttachmentPinnedView"), 15000);
    }

    // The phone page loads its own pin and shows it under the app bar, with the admin chip
    // in the bar for a buyer who waits for an admin.
    void phonePageShowsItsPin_data() {
        QTest::addColumn<qint64>("buyerId");
        QTest::addColumn<bool>("admin");
        QTest::newRow("pinned order") << pinnedBuyer << false;
        // The cast is needed: a value's type must match its column exactly, and a bare literal
        // would be an int.
        QTest::newRow("waits for an admin") << qint64(90009) << true;
    }
    void phonePageShowsItsPin() {
        QFETCH(qint64, buyerId);
        QFETCH(bool, admin);
        // The window scale follows the app's one window: the desktop one goes first.
        m_root.reset();
        QQmlComponent component(m_engine.get());
        component.setData(pinnedPhoneTree, QUrl(QStringLiteral("qrc:/pinned_test/Phone.qml")));
        // Initial properties are set before creation completes, so the page has the real id by
        // then.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{QStringLiteral("buyerId"), buyerId}}));
        auto* phone = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY2(phone, qPrintable(component.errorString()));
        // The member helpers go through m_root, which is null here, so the phone window gets its
        // own lookup.
        const auto phoneShown = [phone](const char* name) {
            return pinnedShown(pinnedFind(phone->contentItem(), QLatin1String(name)));
        };
        QTRY_VERIFY(phoneShown("conversationMobileColumn"));
        // The bar reads the conversation from the list, once listed.
        QObject* buyers = root->findChild<QObject*>(QStringLiteral("buyersHolder"));
        // This tree has its own buyers holder, so the list is loaded again for each row; open()
        // would look in the desktop tree.
        QVERIFY(QMetaObject::invokeMethod(buyers, "reset"));
        QTRY_VERIFY_WITH_TIMEOUT(
            buyers->property("rows").value<QAbstractItemModel*>()->rowCount() > 0, 15000);
        QVERIFY(QMetaObject::invokeMethod(buyers, "selectBuyerById", Q_ARG(qint64, buyerId),
                                          Q_ARG(int, 2)));
        QTRY_VERIFY_WITH_TIMEOUT(phoneShown("attachmentPinnedView"), 15000);
        QTRY_COMPARE(phoneShown("headerPhoneNeedAdmin"), admin);
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        settleForPicture(phone);
        // The id in the name keeps the rows apart: pinned_banner_phone_90001.png and
        // pinned_banner_phone_90009.png.
        QVERIFY(phone->grabWindow().save(
            QDir(dir).absoluteFilePath(QStringLiteral("pinned_banner_phone_%1.png").arg(buyerId))));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the
// meta-object code to link.
PELNARI_TEST(PinnedBannerTest)
#include "test_pinned_banner.moc"
