#include "qml_plugin_imports.h"
#include "ui_support/settled_centre.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/signed_in_process_locator.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The seeded Shopee conversation with every attachment kind, a playable video among them.
constexpr qint64 showcaseBuyer = 90046;

const QByteArray showcaseTree = R"(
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
    property real buyerId: -1
    property real channelId: 64
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Item {
        anchors.fill: parent
        BuyersCubit { }
        MessagesCubit { objectName: "messagesHolder" }
        MessageCubit { }
        MessageActivityCubit { }
        Row {
            anchors.fill: parent
            Rectangle { width: parent.width * 0.25; height: parent.height; color: AppTheme.colors.cardColor }
            MessageList {
                objectName: "showcaseThread"
                width: parent.width * 0.49
                height: parent.height
                buyerId: window.buyerId
                storeId: 603
                channelId: window.channelId
            }
        }
    }
}
)";

QQuickItem* showcaseFind(QQuickItem* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QQuickItem* child : node->childItems())
        if (QQuickItem* found = showcaseFind(child, name))
            return found;
    return nullptr;
}

QList<QQuickItem*> showcaseAll(QQuickItem* node, const QString& name) {
    QList<QQuickItem*> found;
    if (!node)
        return found;
    if (node->objectName() == name)
        found.append(node);
    for (QQuickItem* child : node->childItems())
        found += showcaseAll(child, name);
    return found;
}

bool showcaseShown(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return item != nullptr;
}

SignedInProcessLocator& attachmentsLocator() {
    static SignedInProcessLocator* const process = new SignedInProcessLocator;
    return *process;
}

} // namespace

// The thread of a seeded conversation with every attachment kind, over the fake backend: each
// bubble with its texts, and a video that plays full screen from the backend.
class AttachmentThreadTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    QProcess m_videoServer;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    QQuickItem* item(const char* name) const {
        return showcaseFind(window()->contentItem(), QLatin1String(name));
    }
    QList<QQuickItem*> all(const char* name) const {
        return showcaseAll(window()->contentItem(), QLatin1String(name));
    }
    QString text(const char* name) const {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<missing>");
    }
    QObject* listView() const {
        QQuickItem* thread = item("showcaseThread");
        return thread ? thread->findChild<QObject*>(QStringLiteral("messageListView")) : nullptr;
    }
    void positionAt(const char* where) const {
        QVERIFY(QMetaObject::invokeMethod(listView(), where));
    }
    // Every picture in view has arrived (or failed): nothing is still loading.
    bool picturesSettled() const {
        for (QQuickItem* picture : all("customImagePicture")) {
            const int status = picture->property("status").toInt();
            if (showcaseShown(picture->parentItem()) && status == 2)
                return false;
        }
        return true;
    }
    void screenshots(const QString& name) const {
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        for (const bool dark : {false, true}) {
            awaitTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark
                                                             : ThemeSettingEnum::light));
            AppTheme::instance().setDark(dark);
            QTRY_VERIFY(picturesSettled());
            QVERIFY(window()->grabWindow().save(QDir(dir).absoluteFilePath(
                name + (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png")))));
        }
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        AppTheme::instance().setDark(false);
    }

private slots:
    void initTestCase() {
        // This machine's GStreamer lacks the demuxers; the FFmpeg backend plays the clip.
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        useIsolatedSettings();
        // The player opens its address on this thread, which also serves the in-process
        // backend: the videos come from the backend program instead.
        m_videoServer.start(testPaths::binaries() + QStringLiteral("/pelnari_fake_backend"),
                            {QStringLiteral("--port"), QStringLiteral("0")});
        QTRY_VERIFY_WITH_TIMEOUT(m_videoServer.canReadLine(), 15000);
        const QString listening = QString::fromUtf8(m_videoServer.readLine()).trimmed();
        QVERIFY2(listening.startsWith(QStringLiteral("listening on ")), qPrintable(listening));
        attachmentsLocator().http.backend.setVideoBaseUrl(
            QUrl(listening.mid(13) + QStringLiteral("videos/")));
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        component.setData(showcaseTree, QUrl(QStringLiteral("qrc:/attachments_test/Tree.qml")));
        m_root.reset(component.create());
        QVERIFY2(window(), qPrintable(component.errorString()));
        m_root->setProperty("buyerId", double(showcaseBuyer));
        QObject* messages = m_root->findChild<QObject*>(QStringLiteral("messagesHolder"));
        QVERIFY(QMetaObject::invokeMethod(messages, "getMessages", Q_ARG(qint64, showcaseBuyer),
                                          Q_ARG(bool, true)));
        QTRY_VERIFY_WITH_TIMEOUT(item("messageAttachmentVoucher") != nullptr, 15000);
    }
    void cleanupTestCase() {
        m_root.reset();
        m_engine.reset();
        m_videoServer.kill();
        m_videoServer.waitForFinished();
    }

    // Each kind has its bubble with the texts its message gives; the screenshots show them all,
    // the oldest end and the newest.
    void everyKindIsDrawn() {
        positionAt("positionViewAtEnd");
        QTRY_VERIFY_WITH_TIMEOUT(item("messageAttachmentProduct") != nullptr, 15000);
        QTRY_VERIFY(all("messageAttachmentProduct").size() == 2);
        QVERIFY(item("messageAttachmentOrder"));
        QCOMPARE(text("messageOrderNumber"), QStringLiteral("240530A0086W48"));
        // The backend moves seeded times to now: only the form is fixed.
        QVERIFY2(text("messageOrderDate")
                     .contains(QRegularExpression(
                         QStringLiteral("^Tgl. Pesanan: \\d{1,2} \\S{3} \\d{4} \\d{2}:\\d{2}$"))),
                 qPrintable(text("messageOrderDate")));
        QCOMPARE(all("messageAttachmentImage").size(), 2);
        QVERIFY(item("messageAttachmentVideo"));
        // The agent's own product: the range and the stock; the buyer's: no stock line.
        QStringList prices;
        QStringList stocks;
        for (QQuickItem* product : all("messageAttachmentProduct")) {
            prices << showcaseFind(product, QStringLiteral("messageProductPrice"))
                          ->property("text")
                          .toString();
            QQuickItem* stock = showcaseFind(product, QStringLiteral("messageProductStock"));
            stocks << (stock->isVisible() ? stock->property("text").toString() : QString());
        }
        QVERIFY2(prices.contains(QStringLiteral("Rp15.000 - Rp20.000")),
                 qPrintable(prices.join('|')));
        QVERIFY2(stocks.contains(QStringLiteral("Stok: 25")), qPrintable(stocks.join('|')));
        QVERIFY(stocks.contains(QString()));
        QTRY_COMPARE_WITH_TIMEOUT(text("messageVideoDuration"), QStringLiteral("0:03"), 15000);
        screenshots(QStringLiteral("attachments_thread_oldest"));

        positionAt("positionViewAtBeginning");
        QTRY_VERIFY(showcaseShown(item("messageAttachmentVoucher")));
        QVERIFY(item("messageAttachmentSticker"));
        QCOMPARE(text("messageVoucherDiscount"), QStringLiteral("Rp15.000"));
        QCOMPARE(text("messageVoucherCode"), QStringLiteral("BARU03"));
        QVERIFY(!item("messageVoucherCaption")->isVisible());
        QVERIFY(item("messageVoucherIcon")->isVisible());
        screenshots(QStringLiteral("attachments_thread_newest"));
    }

    // A tap on the video opens it full screen and plays it from the backend; leaving full
    // screen pauses it.
    void videoPlaysFullScreen() {
        // The newest of the older messages, under the conversation's own seven.
        QVERIFY(QMetaObject::invokeMethod(listView(), "positionViewAtIndex", Q_ARG(int, 7),
                                          Q_ARG(int, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(showcaseShown(item("messageVideoDuration")), 15000);
        QQuickItem* tap = item("messageAttachmentVideo");
        QTest::mouseClick(window(), Qt::LeftButton, {}, settledCentre(tap));
        QQuickItem* player = item("messageVideoPlayer");
        QObject* view = player->property("item").value<QObject*>();
        QVERIFY(view);
        QTRY_VERIFY(view->property("fullScreen").toBool());
        QObject* media = view->property("player").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(media->property("position").toLongLong() > 0, 15000);
        QVERIFY(window()->grabWindow().save(
            testPaths::binaries() + QStringLiteral("/../screenshots/attachments_video_full.png")));

        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!view->property("fullScreen").toBool());
        QTRY_COMPARE(media->property("playbackState").toInt(), 2); // paused
    }

    // Lazada's videos are never played: the notice stands in for the player, even with a valid
    // address.
    void lazadaShowsTheNotice() {
        m_root->setProperty("channelId", 4.0);
        positionAt("positionViewAtEnd");
        QTRY_VERIFY(showcaseShown(item("messageVideoNotice")));
        QCOMPARE(text("messageVideoNotice"),
                 QStringLiteral("Karena keterbatasan API saat ini, silahkan periksa pesan video "
                                "ini di Seller Center anda."));
        QVERIFY(!item("messageVideoPlayer")->property("item").value<QObject*>());
        m_root->setProperty("channelId", 64.0);
    }
};

PELNARI_TEST(AttachmentThreadTest)
#include "test_attachment_thread.moc"
