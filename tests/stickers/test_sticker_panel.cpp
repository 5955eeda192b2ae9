#include "qml_plugin_imports.h"

#include "support/signed_in_process_locator.h"
#include "support/test_registry.h"
#include "ui_support/qml_tree.h"
#include "ui_support/theme_screenshots.h"
#include "ui_support/ui_test_env.h"

#include <QColor>
#include <QQmlProperty>

namespace {

const QByteArray stickerPanelTree = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Chat
Window {
    id: window
    visible: true
    width: 1280
    height: 720
    color: AppTheme.colors.scaffoldBackgroundColor
    property real channelId: 64
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        StickersCubit { objectName: "stickersHolder" }
        MessageCubit { objectName: "senderHolder" }
        MenuAttachmentCubit { objectName: "menuHolder" }
        StickerChatView {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            height: implicitHeight
            buyerId: 90046
            storeId: 603
            channelId: window.channelId
        }
    }
}
)";

struct StickerPanelTree : QmlTree {
    void load() {
        loadInto(*this, stickerPanelTree, QStringLiteral("qrc:/stickers_test/Tree.qml"), 1280, 720);
    }
};

SignedInProcessLocator& stickerPanelLocator() {
    static SignedInProcessLocator* const process = new SignedInProcessLocator;
    return *process;
}

} // namespace

// The sticker panel over the home frame's sticker sets from the fake backend: the set of the
// conversation's marketplace, and a tap that sends.
class StickerPanelTest : public QObject {
    Q_OBJECT
private:
    StickerPanelTree m_tree;

    QQuickItem* item(const QString& name) const { return m_tree.item(name); }
    int replies() const {
        int count = 0;
        for (const RecordedRequest& request : stickerPanelLocator().http.backend.requests())
            count += request.method == "POST" && request.path.endsWith(QStringLiteral("/reply"));
        return count;
    }

private slots:
    void initTestCase() {
        useIsolatedSettings();
        stickerPanelLocator();
        m_tree.load();
        QVERIFY(m_tree.window());
    }
    void cleanupTestCase() {
        m_tree.root.reset();
        m_tree.engine.reset();
    }

    // The Shopee set with its tabs; the screenshots show it in both themes.
    void showsTheMarketplaceSet() {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stickerCell0")) != nullptr, 15000);
        QVERIFY(item(QStringLiteral("stickerTab0")));
        QVERIFY(saveThemeScreenshots(m_tree.window(), QStringLiteral("stickers_panel"),
                                     [this] { return picturesArrived(m_tree.window()); }));
    }

    // A tap on a sticker sends it at once and closes the panel.
    void tapSends() {
        QObject* menu = m_tree.find(QStringLiteral("menuHolder"));
        QVERIFY(QMetaObject::invokeMethod(menu, "showMenu", Q_ARG(int, 7)));
        const int before = replies();
        QTRY_VERIFY(m_tree.shown(QStringLiteral("stickerCell0")));
        QVERIFY(m_tree.click(QStringLiteral("stickerCell0")));
        QTRY_COMPARE_WITH_TIMEOUT(replies(), before + 1, 15000);
        QTRY_COMPARE(QQmlProperty::read(menu, QStringLiteral("state.menu")).toInt(), 0);
        QObject* sender = m_tree.find(QStringLiteral("senderHolder"));
        // The reply's outcome is stored before the tree goes.
        QTRY_COMPARE_WITH_TIMEOUT(QQmlProperty::read(sender, QStringLiteral("state.kind")).toInt(),
                                  2, 15000);
    }

    // A failed load shows the server's text and Reload in the conversation's link colour;
    // Reload reads both sets again and the set comes back.
    void failureOffersReload() {
        FakeBackend& backend = stickerPanelLocator().http.backend;
        backend.injectFault("GET", QStringLiteral("sticker/{channelId}"),
                            FakeFault::withStatus(500, R"({"message":"Stiker tidak tersedia"})"));
        const auto reads = [&backend] {
            return backend.requestsTo(QStringLiteral("sticker/64")).size();
        };
        const qsizetype before = reads();
        QVERIFY(QMetaObject::invokeMethod(m_tree.find(QStringLiteral("stickersHolder")), "load"));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("stickerReload")));
        QVERIFY(!m_tree.shown(QStringLiteral("stickerCell0")));
        QCOMPARE(item(QStringLiteral("stickerReload"))->property("color").value<QColor>(),
                 QColor::fromRgba(0xFF615EF0));
        QVERIFY(saveThemeScreenshots(m_tree.window(), QStringLiteral("stickers_panel_failed")));

        backend.clearFaults();
        QVERIFY(m_tree.click(QStringLiteral("stickerReload")));
        QTRY_VERIFY(m_tree.shown(QStringLiteral("stickerCell0")));
        QVERIFY(reads() > before + 1);
    }

    // A Tokopedia conversation has no sticker set: no tab, nothing to tap.
    void otherChannelsHaveNone() {
        m_tree.root->setProperty("channelId", 128.0);
        QTRY_VERIFY(item(QStringLiteral("stickerCell0")) == nullptr);
        QVERIFY(item(QStringLiteral("stickerTab0")) == nullptr);
        m_tree.root->setProperty("channelId", 64.0);
    }
};

PELNARI_TEST(StickerPanelTest)
#include "test_sticker_panel.moc"
