#include "qml_plugin_imports.h"

#include "support/signed_in_process_locator.h"
#include "support/test_registry.h"
#include "ui_support/qml_tree.h"
#include "ui_support/theme_screenshots.h"
#include "ui_support/ui_test_env.h"

#include <QProcess>
#include <QRegularExpression>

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
        AttachmentPinnedCubit { }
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

struct ShowcaseTree : QmlTree {
    void load() {
        loadInto(*this, showcaseTree, QStringLiteral("qrc:/attachments_test/Tree.qml"), 1280, 720);
    }
    QList<QQuickItem*> all(const QString& name) const {
        return itemsNamed(window()->contentItem(), name);
    }
};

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
    ShowcaseTree m_tree;
    QProcess m_videoServer;

    QQuickWindow* window() const { return m_tree.window(); }
    QQuickItem* item(const char* name) const { return m_tree.item(QLatin1String(name)); }
    QList<QQuickItem*> all(const char* name) const { return m_tree.all(QLatin1String(name)); }
    bool shown(const char* name) const { return m_tree.shown(QLatin1String(name)); }
    QString text(const char* name) const { return m_tree.text(QLatin1String(name)); }
    QObject* listView() const { return m_tree.find(QStringLiteral("messageListView")); }
    // Scrolls as the user would: away from the newest end the list no longer keeps it in view.
    void positionAt(const char* where) const {
        listView()->setProperty("atNewest", qstrcmp(where, "positionViewAtBeginning") == 0);
        QVERIFY(QMetaObject::invokeMethod(listView(), where));
    }
    void screenshots(const QString& name) const {
        QVERIFY(saveThemeScreenshots(window(), name, [this] { return picturesArrived(window()); }));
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
        m_tree.load();
        QVERIFY(window());
        m_tree.root->setProperty("buyerId", double(showcaseBuyer));
        QObject* messages = m_tree.find(QStringLiteral("messagesHolder"));
        QVERIFY(QMetaObject::invokeMethod(messages, "getMessages", Q_ARG(qint64, showcaseBuyer),
                                          Q_ARG(bool, true)));
        QTRY_VERIFY_WITH_TIMEOUT(item("messageAttachmentVoucher") != nullptr, 15000);
    }
    void cleanupTestCase() {
        m_tree.root.reset();
        m_tree.engine.reset();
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
            prices << itemsNamed(product, QStringLiteral("messageProductPrice"))
                          .value(0)
                          ->property("text")
                          .toString();
            QQuickItem* stock = itemsNamed(product, QStringLiteral("messageProductStock")).value(0);
            stocks << (stock->isVisible() ? stock->property("text").toString() : QString());
        }
        QVERIFY2(prices.contains(QStringLiteral("Rp15.000 - Rp20.000")),
                 qPrintable(prices.join('|')));
        QVERIFY2(stocks.contains(QStringLiteral("Stok: 25")), qPrintable(stocks.join('|')));
        QVERIFY(stocks.contains(QString()));
        QTRY_COMPARE_WITH_TIMEOUT(text("messageVideoDuration"), QStringLiteral("0:03"), 15000);
        screenshots(QStringLiteral("attachments_thread_oldest"));

        positionAt("positionViewAtBeginning");
        QTRY_VERIFY(shown("messageAttachmentVoucher"));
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
        listView()->setProperty("atNewest", false);
        QVERIFY(QMetaObject::invokeMethod(listView(), "positionViewAtIndex", Q_ARG(int, 7),
                                          Q_ARG(int, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(shown("messageVideoDuration"), 15000);
        QVERIFY(m_tree.click(QStringLiteral("messageAttachmentVideo")));
        QQuickItem* player = item("messageVideoPlayer");
        QObject* view = player->property("item").value<QObject*>();
        QVERIFY(view);
        QTRY_VERIFY(view->property("fullScreen").toBool());
        QObject* media = view->property("player").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(media->property("position").toLongLong() > 0, 15000);
        m_tree.screenshot(QStringLiteral("attachments_video_full.png"));

        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!view->property("fullScreen").toBool());
        QTRY_COMPARE(media->property("playbackState").toInt(), 2); // paused
    }

    // Lazada's videos are never played: the notice stands in for the player, even with a valid
    // address.
    void lazadaShowsTheNotice() {
        m_tree.root->setProperty("channelId", 4.0);
        positionAt("positionViewAtEnd");
        QTRY_VERIFY(shown("messageVideoNotice"));
        QCOMPARE(text("messageVideoNotice"),
                 QStringLiteral("Karena keterbatasan API saat ini, silahkan periksa pesan video "
                                "ini di Seller Center anda."));
        QVERIFY(!item("messageVideoPlayer")->property("item").value<QObject*>());
        m_tree.root->setProperty("channelId", 64.0);
    }
};

PELNARI_TEST(AttachmentThreadTest)
#include "test_attachment_thread.moc"
