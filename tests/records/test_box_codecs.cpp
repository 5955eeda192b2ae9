#include "core/exceptions/box_exception.h"
#include "feature/data/local/box/box_codec.h"
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/data/local/box/settings_entity_codec.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "full_records.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QCborArray>
#include <QCborValue>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

MessageEntity failedMessage() {
    MessageEntity m;
    m.messageId = 0;
    m.senderName = u"Budi"_s;
    m.agentId = 7;
    m.content = u"Ready kak 😊"_s;
    m.extraInfo = fixtures::parse(
        R"({"image_url": "cdn.example.test/a.jpg", "attachment_type": 2, "w": 1.5,
            "nested": {"list": [1, "2", null, true]}})");
    m.isOpposite = false;
    m.sendDate = u"2024-05-02T08:16:02+07:00"_s;
    m.buyerId = 90311;
    m.isSendMessage = MessageEntity::failed;
    m.createdAt = u"2024-05-02T08:16:02+07:00"_s;
    m.storeId = 501;
    m.isNeedUpdate = true;
    m.resendStatus = 0;
    m.logMessage = u"no_internet"_s;
    m.imagePath = u"/home/u/Pictures/a.jpg"_s;
    m.isAiReply = false;
    m.sentAfterId = 880412;
    return m;
}

QString failureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const BoxException& error) {
        return error.message();
    }
    return u"no failure"_s;
}

} // namespace

class BoxCodecsTest : public QObject {
    Q_OBJECT
private slots:
    void messageRoundTrip() {
        const MessageEntityCodec codec;
        const MessageEntity m = failedMessage();
        const MessageEntity back = codec.read(codec.write(m));
        QCOMPARE(back, m);
        QCOMPARE(back.imagePath, m.imagePath);
        QCOMPARE(back.isSendMessage, MessageEntity::failed);
        QCOMPARE(codec.read(codec.write(MessageEntity())), MessageEntity());
        // Every field the message describes, local state included, survives the box.
        const MessageEntity full = full_records::message();
        QCOMPARE(codec.read(codec.write(full)), full);
        // The user whose reply it is rides along.
        QCOMPARE(codec.readStored(codec.write(m, 101)).userId.value_or(0), 101);
        QVERIFY(!codec.readStored(codec.write(m)).userId);
    }

    void settingsRoundTrip() {
        const SettingsEntityCodec codec;
        const SettingsEntity full{true, u"on"_s, u"sound_3"_s};
        QCOMPARE(codec.read(codec.write(full)), full);
        QCOMPARE(codec.read(codec.write(SettingsEntity())), SettingsEntity());
    }

    void everyFieldIsWritten() {
        const QCborValue record = QCborValue::fromCbor(MessageEntityCodec().write(failedMessage()));
        QCOMPARE(record.toArray().at(0).toInteger(), 1);
        // The message's 39 fields and its user's id.
        QCOMPARE(record.toArray().at(1).toMap().size(), 40);
        QVERIFY(record.toArray().at(1).toMap().value(12).isNull());
    }

    void truncatedInputFails() {
        const QByteArray message = MessageEntityCodec().write(failedMessage());
        for (qsizetype n = 0; n < message.size(); ++n)
            QVERIFY_THROWS_EXCEPTION(BoxException, MessageEntityCodec().read(message.left(n)));

        const QByteArray settings = SettingsEntityCodec().write({true, u"on"_s, u"sound_1"_s});
        for (qsizetype n = 0; n < settings.size(); ++n)
            QVERIFY_THROWS_EXCEPTION(BoxException, SettingsEntityCodec().read(settings.left(n)));
        // Ends right after the second field.
        const qsizetype afterSound = settings.indexOf("on") + 2;
        QCOMPARE(failureOf([&] { SettingsEntityCodec().read(settings.left(afterSound)); }),
                 u"Not enough bytes available."_s);
    }

    void corruptInputFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        auto record = [](const QCborValue& typeId, const QCborValue& fields) {
            return QCborArray{typeId, fields}.toCborValue().toCbor();
        };
        QCborMap good;
        good.insert(14, 1);
        QTest::newRow("other type id") << record(2, good);
        QTest::newRow("not an array") << QCborValue(good).toCbor();
        QTest::newRow("trailing bytes") << record(1, good) + QByteArray("\x00", 1);
        QTest::newRow("no send state") << record(1, QCborMap{});
        QCborMap textState;
        textState.insert(14, u"1"_s);
        QTest::newRow("send state as text") << record(1, textState);
        QCborMap textKey = good;
        textKey.insert(u"6"_s, u"x"_s);
        QTest::newRow("text field number") << record(1, textKey);
        QCborMap wrongContent = good;
        wrongContent.insert(6, 5);
        QTest::newRow("content as number") << record(1, wrongContent);
        QCborMap numberKeys = good;
        numberKeys.insert(7, QCborMap{{1, u"x"_s}});
        QTest::newRow("map with number keys") << record(1, numberKeys);
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x13\x37", 4);
        QTest::newRow("huge declared length")
            << QByteArray("\x82\x01\xbb\xff\xff\xff\xff\xff\xff\xff\xff", 11);
    }
    void corruptInputFails() {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(BoxException, MessageEntityCodec().read(bytes));
    }

    void unknownFieldNumbersAreIgnored() {
        QCborMap fields;
        fields.insert(14, -1);
        fields.insert(6, u"halo"_s);
        fields.insert(39, u"later field"_s);
        fields.insert(200, true);
        const MessageEntity m = MessageEntityCodec().read(box_codec::encode(1, fields));
        QCOMPARE(m.content, u"halo"_s);
        QCOMPARE(m.isSendMessage, -1);
        QVERIFY(!m.messageId); // a number not in the data is an empty field
    }

    void codecsAreEqualByTypeAndHashByTypeId() {
        QCOMPARE(MessageEntityCodec(), MessageEntityCodec());
        QCOMPARE(qHash(MessageEntityCodec()), qHash(1));
        QCOMPARE(qHash(SettingsEntityCodec()), qHash(2));
    }
};

PELNARI_TEST(BoxCodecsTest)
#include "test_box_codecs.moc"
