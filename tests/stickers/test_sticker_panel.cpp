#include "qml_plugin_imports.h"
#include "ui_support/settled_centre.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/signed_in_process_locator.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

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

QQuickItem* panelFind(QQuickItem* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QQuickItem* child : node->childItems())
        if (QQuickItem* found = panelFind(child, name))
            return found;
    return nullptr;
}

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
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    QQuickItem* item(const QString& name) const { return panelFind(window()->contentItem(), name); }
    int replies() const {
        int count = 0;
        for (const RecordedRequest& request : stickerPanelLocator().http.backend.requests())
            count += request.method == "POST" && request.path.endsWith(QStringLiteral("/reply"));
        return count;
    }

    bool picturesReady() const {
        for (QQuickItem* picture : window()->contentItem()->findChildren<QQuickItem*>(
                 QStringLiteral("customImagePicture")))
            if (picture->property("status").toInt() == 2) // loading
                return false;
        return true;
    }

private slots:
    void initTestCase() {
        useIsolatedSettings();
        stickerPanelLocator();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        component.setData(stickerPanelTree, QUrl(QStringLiteral("qrc:/stickers_test/Tree.qml")));
        m_root.reset(component.create());
        QVERIFY2(window(), qPrintable(component.errorString()));
    }
    void cleanupTestCase() {
        m_root.reset();
        m_engine.reset();
    }

    // The Shopee set with its tabs; the screenshots show it in both themes.
    void showsTheMarketplaceSet() {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stickerCell0")) != nullptr, 15000);
        QVERIFY(item(QStringLiteral("stickerTab0")));
        // Every picture has arrived before the screenshots.
        QTRY_VERIFY_WITH_TIMEOUT(picturesReady(), 15000);
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        for (const bool dark : {false, true}) {
            awaitTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark
                                                             : ThemeSettingEnum::light));
            AppTheme::instance().setDark(dark);
            QVERIFY(window()->grabWindow().save(
                QDir(dir).absoluteFilePath(dark ? QStringLiteral("stickers_panel_dark.png")
                                                : QStringLiteral("stickers_panel_light.png"))));
        }
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);
    }

    // A tap on a sticker sends it at once and closes the panel.
    void tapSends() {
        QObject* menu = m_root->findChild<QObject*>(QStringLiteral("menuHolder"));
        QVERIFY(QMetaObject::invokeMethod(menu, "showMenu", Q_ARG(int, 7)));
        const int before = replies();
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          settledCentre(item(QStringLiteral("stickerCell0"))));
        QTRY_COMPARE_WITH_TIMEOUT(replies(), before + 1, 15000);
        QTRY_COMPARE(QQmlProperty::read(menu, QStringLiteral("state.menu")).toInt(), 0);
        QObject* sender = m_root->findChild<QObject*>(QStringLiteral("senderHolder"));
        // The reply's outcome is stored before the tree goes.
        QTRY_COMPARE_WITH_TIMEOUT(QQmlProperty::read(sender, QStringLiteral("state.kind")).toInt(),
                                  2, 15000);
    }

    // A Tokopedia conversation has no sticker set: no tab, nothing to tap.
    void otherChannelsHaveNone() {
        m_root->setProperty("channelId", 128.0);
        QTRY_VERIFY(item(QStringLiteral("stickerCell0")) == nullptr);
        QVERIFY(item(QStringLiteral("stickerTab0")) == nullptr);
        m_root->setProperty("channelId", 64.0);
    }
};

PELNARI_TEST(StickerPanelTest)
#include "test_sticker_panel.moc"
