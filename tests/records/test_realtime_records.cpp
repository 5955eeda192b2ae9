/*
 * Checks the realtime message payload and the three records built from it: a conversation row, a
 * message and a notification. Most tests load a payload from a fixture, convert it and compare the
 * result with the payload's own fields. The payload keeps extra info as raw text, and that text is
 * parsed only when toMessageEntity() runs. Errors can therefore appear at two stages: fromJson()
 * rejects mistyped fields, while the conversion rejects text that does not hold an object.
 */
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/realtime/message_realtime_entity.h"
#include "feature/domain/entities/realtime/notification_entity.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

class RealtimeRecordsTest : public QObject {
    Q_OBJECT

    static MessageRealtimeEntity payload(const char* fileName) {
        return MessageRealtimeEntity::fromJson(fixtures::body(fileName));
    }

private slots:
    void readsAndWritesThePayload() {
        const auto full = payload("realtime_message_full.json");
        QCOMPARE(full.messageId, 77010);
        QCOMPARE(full.tagBuyer->tagId, 12);
        QCOMPARE(full.extraInfo, u"{\"order_id\": \"2405020001\", \"attachment_type\": 4}"_s);
        const QJsonObject written = full.toJson();
        // The count pins the full set of written keys, which the round trip below could miss if a
        // field were lost both in writing and in comparing.
        QCOMPARE(written.size(), 28);
        QCOMPARE(MessageRealtimeEntity::fromJson(written), full);

        const auto minimal = payload("realtime_message_minimal.json");
        // In the minimal payload the message id reads as -1, and the conversion passes that on
        // unchanged.
        QCOMPARE(minimal.messageId, -1);
        QCOMPARE(minimal.toMessageEntity().messageId, -1);
        QVERIFY(!minimal.toMessageEntity().extraInfo);
    }

    void readerFailures_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("key");
        // The fixture is turned back into text so that it fits the same column as the inline rows;
        // the test parses it again.
        QTest::newRow("buyer id as text")
            << QString::fromUtf8(
                   QJsonDocument(fixtures::body("realtime_message_bad_buyer_id.json")).toJson())
            << "buyer_id";
        QTest::newRow("no buyer id") << R"({"message_id": 1})"
                                     << "buyer_id";
        // On the wire, extra_info must be text that contains JSON. A real object in its place is
        // rejected, even though its content would be usable.
        QTest::newRow("extra info object")
            << R"({"buyer_id": 1, "extra_info": {"attachment_type": 2}})"
            << "extra_info";
        QTest::newRow("message id as text") << R"({"buyer_id": 1, "message_id": "9"})"
                                            << "message_id";
    }
    void readerFailures() {
        QFETCH(QString, body);
        QFETCH(QString, key);
        try {
            MessageRealtimeEntity::fromJson(parse(body.toUtf8().constData()));
            QFAIL("read a mistyped payload");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    void toConversation() {
        const auto full = payload("realtime_message_full.json");
        const ConversationEntity row = full.toConversationEntity();
        QCOMPARE(row.buyerId, 90311);
        QCOMPARE(row.lastMessage, full.lastMessage);
        QCOMPARE(row.tagBuyer, full.tagBuyer);
        QCOMPARE(row.agentId, 7);
        QCOMPARE(row.isUnReply, true);
        QVERIFY(!row.unreadMessageCount && !row.isClosed && !row.tag && !row.agentName);
        QVERIFY(!row.channelName && !row.isNeedUpdate);
        // The mask keeps the top byte, which must be 0x80, and ignores the low 24 bits: 0x80123456
        // would give 0x80000000. The LL suffix gives both constants a 64-bit type.
        QCOMPARE(row.profileColor & 0xFF000000LL, 0x80000000LL);
        const ConversationEntity again = full.toConversationEntity();
        const ConversationEntity third = full.toConversationEntity();
        // Rows from the same payload are expected to vary between calls. Two may match by chance,
        // so the check fails only if all three are equal.
        QVERIFY(row != again || again != third);
    }

    void toMessage() {
        const auto full = payload("realtime_message_full.json");
        const MessageEntity m = full.toMessageEntity();
        QCOMPARE(m.messageId, 77010);
        QCOMPARE(m.content, full.lastMessage);
        QCOMPARE(m.getTypeMessage(), MessageAttachmentEnum::order);
        // The names do not line up here: the message's createdAt is taken from the payload's
        // sendDate.
        QCOMPARE(m.createdAt, full.sendDate);
        QCOMPARE(m.sendDate, u"2024-05-02T09:00:00+07:00"_s);
        QCOMPARE(m.isSendMessage, MessageEntity::sent);
        QCOMPARE(m.isNeedUpdate, false);
        QVERIFY(!m.agentId && !m.sessionId && !m.thumbnail && !m.imagePath);
    }

    // Unlike the history, the stream has no exception for short texts.
    void extraInfoTextMustBeAnObject_data() {
        QTest::addColumn<QString>("extraInfo");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("object") << R"({"attachment_type": 6})"
                                << "map";
        // The text null is valid JSON, so it counts as having no extra info and raises no error.
        QTest::newRow("null") << "null"
                              << "none";
        // A lone x is not JSON at all, which gives a format error, while the next two rows parse
        // but do not hold an object, which gives a type error.
        QTest::newRow("one character") << "x"
                                       << "format";
        QTest::newRow("two quote marks") << R"("")"
                                         << "type";
        QTest::newRow("list") << "[1, 2]"
                              << "type";
    }
    void extraInfoTextMustBeAnObject() {
        QFETCH(QString, extraInfo);
        QFETCH(QString, outcome);
        // Setting the fields directly skips fromJson(), so an exception can only come from the
        // conversion.
        MessageRealtimeEntity p;
        p.buyerId = 1;
        p.extraInfo = extraInfo;
        try {
            QCOMPARE(p.toMessageEntity().extraInfo ? u"map"_s : u"none"_s, outcome);
        } catch (const JsonTypeError&) {
            QCOMPARE(u"type"_s, outcome);
        } catch (const JsonFormatError&) {
            QCOMPARE(u"format"_s, outcome);
        }
    }

    void toNotification() {
        const auto full = payload("realtime_message_full.json");
        const NotificationEntity n = full.toNotificationEntity();
        QCOMPARE(n.title, u"Ani - Toko A"_s);
        QCOMPARE(n.body, full.lastMessage);
        QVERIFY(!n.id);
        // The notification data uses its own key style, buyerId, where the payload uses buyer_id.
        QCOMPARE(n.data.toJson(),
                 parse(R"({"buyerId": 90311, "storeId": 501, "buyerName": "Ani"})"));
        QCOMPARE(n.toJson().value("data"_L1).toObject(), n.data.toJson());

        MessageRealtimeEntity noStore;
        noStore.buyerId = 2;
        noStore.buyerName = u"Ani"_s;
        // The separator is kept when a name is missing: no store name gives "Ani - ", and with
        // neither name only " - " remains.
        QCOMPARE(noStore.toNotificationEntity().title, u"Ani - "_s);
        QCOMPARE(MessageRealtimeEntity().toNotificationEntity().title, u" - "_s);
        // A missing store id is written as null, so the data object keeps its three keys.
        QCOMPARE(noStore.toNotificationEntity().data.toJson(),
                 parse(R"({"buyerId": 2, "storeId": null, "buyerName": "Ani"})"));
    }
};

PELNARI_TEST(RealtimeRecordsTest)
#include "test_realtime_records.moc"
