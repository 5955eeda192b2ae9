/*
 * Checks which conversations offer stickers, which extra fields a sent sticker carries for its
 * channel, and how StickerSending turns a tap into a reply. Before each case, init builds a
 * signed-in app, a message cubit on its locator and a menu already open on stickers. sending()
 * attaches both cubits to a new StickerSending, and replies() reads back what reached the fake
 * backend. The outcome is then visible in two places, the recorded replies and the menu state.
 */
#include "composer/sticker_sending.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "support/app_locator_fixture.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QTest>
#include <memory>

namespace {

// Everything but the picture address is fixed, so a case that varies the address tests nothing
// else.
StickerEntity stickerOf(const QString& url) {
    StickerEntity sticker;
    sticker.stickerPackageId = QStringLiteral("pack-1");
    sticker.stickerId = QStringLiteral("s-2");
    sticker.stickerName = QStringLiteral("Halo");
    sticker.stickerUrl = url;
    sticker.stickerType = QStringLiteral("png");
    return sticker;
}

// A missing map gives an empty list, which is what the Tokopedia row expects. Sorting lets the
// table list its keys alphabetically, whatever order the map has.
QStringList stickerKeys(const std::optional<QJsonObject>& map) {
    QStringList keys = map ? map->keys() : QStringList();
    keys.sort();
    return keys;
}

} // namespace

// Stickers by channel id: the button, the map a sent sticker carries, and a send from the
// panel through the real reply path.
class StickerSendingTest : public QObject {
    Q_OBJECT
private:
    // The message cubit is built on this fixture's locator, so the fixture is declared first and
    // is the last of the three to be destroyed.
    std::unique_ptr<AppLocatorFixture> m_app;
    std::unique_ptr<MessageCubit> m_sender;
    std::unique_ptr<MenuAttachmentCubit> m_menu;

    QList<QJsonObject> replies() const {
        QList<QJsonObject> out;
        for (const RecordedRequest& request : m_app->http.backend.requests())
            if (request.method == "POST" && request.path.endsWith(QStringLiteral("/reply")))
                out.append(request.bodyJson().object());
        return out;
    }
    // The ids are set by property name and as doubles, the way QML passes numbers. A name that
    // StickerSending does not declare would not fail to compile, so a renamed property has to be
    // changed here as well.
    std::unique_ptr<StickerSending> sending(double channelId, double storeId = 603) const {
        auto out = std::make_unique<StickerSending>();
        out->attach(m_sender.get(), m_menu.get());
        out->setProperty("buyerId", 90046.0);
        out->setProperty("storeId", storeId);
        out->setProperty("channelId", channelId);
        return out;
    }

private slots:
    // The sticker button and menu entry follow the channel id, and step aside while a message
    // is acted on or edited.
    void offered_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Shopee") << qint64(64) << false << true;
        QTest::newRow("Lazada") << qint64(4) << false << true;
        QTest::newRow("Tokopedia") << qint64(128) << false << false;
        QTest::newRow("TikTok Shop") << qint64(131076) << false << false;
        // The value -1 stands for no conversation, just as -1 stands for no store in the refusals
        // below.
        QTest::newRow("no conversation") << qint64(-1) << false << false;
        // Being selected outweighs the channel: 64 offers stickers in the first row and none here.
        QTest::newRow("Shopee while editing") << qint64(64) << true << false;
    }
    void offered() {
        QFETCH(qint64, channelId);
        QFETCH(bool, selected);
        QFETCH(bool, offered);
        QCOMPARE(sticker_rules::offered(channelId, selected), offered);
    }

    // The map by channel id, whatever the store is called.
    void extraInfoByChannel_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<QStringList>("keys");
        // The key lists are written in alphabetical order because stickerKeys sorts before
        // comparing. Shopee's map names the sticker by its ids, Lazada's by its name.
        QTest::newRow("Shopee") << qint64(64)
                                << QStringList{"attachment_type", "sticker_id",
                                               "sticker_package_id", "sticker_type", "sticker_url"};
        QTest::newRow("Lazada") << qint64(4)
                                << QStringList{"attachment_type", "sticker_name", "sticker_type",
                                               "sticker_url"};
        QTest::newRow("Tokopedia") << qint64(128) << QStringList();
    }
    void extraInfoByChannel() {
        QFETCH(qint64, channelId);
        QFETCH(QStringList, keys);
        const auto map = sticker_rules::extraInfo(stickerOf("https://s.example/2.png"), channelId);
        QCOMPARE(stickerKeys(map), keys);
        // The Tokopedia row has no map to look into, so the type is checked only where there is
        // one.
        if (map)
            QCOMPARE(map->value("attachment_type").toInt(), 6);
    }

    void init() {
        m_app = std::make_unique<AppLocatorFixture>();
        m_app->signIn();
        m_sender = std::make_unique<MessageCubit>(m_app->locator);
        m_menu = std::make_unique<MenuAttachmentCubit>();
        // Starting with the panel open lets a case tell a send, which moves the menu to idle, from
        // a refusal, which leaves it on sticker.
        m_menu->showMenu(MenuAttachmentMessageEnum::sticker);
    }
    void cleanup() {
        // The cubit goes before the fixture whose locator it was built on.
        m_sender.reset();
        m_menu.reset();
        m_app.reset();
    }

    // A tap sends the sticker at once, without text, with the Shopee map, and closes the panel.
    void sendsAndCloses() {
        auto send = sending(64);
        QVERIFY(send->send(stickerOf("https://s.example/2.png").toVariantMap()));
        // The menu is idle as soon as send returns, without waiting for the server; the reply
        // itself needs the event loop and is awaited next.
        QCOMPARE(m_menu->state().menuValue(), int(MenuAttachmentMessageEnum::idle));
        QVERIFY(QTest::qWaitFor([&] { return replies().size() == 1; }, appearLimitMs));
        const QJsonObject body = replies().first();
        QVERIFY(body.value("content").toString().isEmpty());
        const QJsonObject extra = body.value("extra_info").toObject();
        QCOMPARE(extra.value("sticker_id").toString(), QStringLiteral("s-2"));
        QCOMPARE(extra.value("sticker_package_id").toString(), QStringLiteral("pack-1"));
        // The reply's outcome is stored before the fixture goes.
        QVERIFY(QTest::qWaitFor([&] { return m_sender->state().kind == MessageState::updateReply; },
                                appearLimitMs));
    }

    // Nothing is sent, and the panel stays, for a sticker without a picture, a conversation
    // without a store, or a channel without stickers.
    void refusals_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<double>("channelId");
        QTest::addColumn<double>("storeId");
        // Each row spoils one condition and leaves the other two valid, so a refusal can be traced
        // to that condition.
        QTest::newRow("empty url") << QString() << 64.0 << 603.0;
        QTest::newRow("no store") << "https://s.example/2.png" << 64.0 << -1.0;
        QTest::newRow("Tokopedia") << "https://s.example/2.png" << 128.0 << 603.0;
    }
    void refusals() {
        QFETCH(QString, url);
        QFETCH(double, channelId);
        QFETCH(double, storeId);
        auto send = sending(channelId, storeId);
        // A refusal is reported by the return value, and it must leave both the menu and the
        // backend as they were.
        QVERIFY(!send->send(stickerOf(url).toVariantMap()));
        QCOMPARE(m_menu->state().menuValue(), int(MenuAttachmentMessageEnum::sticker));
        QCOMPARE(replies().size(), 0);
    }
};

PELNARI_TEST(StickerSendingTest)
#include "test_sticker_sending.moc"
