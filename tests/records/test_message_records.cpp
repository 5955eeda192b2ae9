/*
 * Checks how chat records are read from JSON, written back, copied and turned into display text.
 * Most tests concern MessageEntity, whose extra_info may arrive as an object or as text holding
 * one, and whose attachment type is worked out from that map. withExtra() builds a message from an
 * id and a single extra_info value, so the tests using it vary nothing else. Send state and the
 * other local fields are covered by a write and read round trip, which shows what survives and
 * what is reset. The smaller request and response records share one test at the end.
 */
#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/entities/message/reply_message_param.h"
#include "feature/domain/entities/message/status_chat_response_entity.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

class MessageRecordsTest : public QObject {
    Q_OBJECT

    static MessageEntity withExtra(const char* extraInfoJson) {
        QJsonObject body = parse(R"({"message_id": 1})");
        // QJsonDocument takes only an object or a list at the top level, so the fragment is
        // wrapped in a list and unpacked again: "3" becomes [3] and element 0 is the number. The
        // fragment must be valid JSON; otherwise at(0) is undefined and insert() leaves the key
        // out altogether.
        body.insert("extra_info"_L1,
                    QJsonDocument::fromJson(QByteArray("[") + extraInfoJson + "]").array().at(0));
        return MessageEntity::fromJson(body);
    }

private slots:
    void readsThePage() {
        const auto page = MessageListResponse::fromJson(fixtures::body("message_page.json"));
        // Also guards the at() calls below: a failed QCOMPARE returns from the test before an
        // index past the end is used.
        QCOMPARE(page.data->size(), 6);
        QCOMPARE(page.hasPrevious, true);
        QCOMPARE(page.prevCursor, 77001);
        const MessageEntity& first = page.data->at(0);
        QCOMPARE(first.content, u"Kak, barangnya ready?"_s); // "content" wins over "message"
        QCOMPARE(first.companyId, 40);
        QCOMPARE(first.isSendMessage, MessageEntity::sent);
        QCOMPARE(first.isNeedUpdate, false);
        const MessageEntity& second = page.data->at(1);
        QCOMPARE(second.content, u"Ready kak, silakan dipesan"_s);
        QCOMPARE(second.getTypeMessage(), MessageAttachmentEnum::image);
        QCOMPARE(second.receivedDate, u""_s);
        QCOMPARE(page.data->at(2).getTypeMessage(), MessageAttachmentEnum::product);
        // The last three entries of the page must end up without a map, whatever form their
        // extra_info has in the fixture.
        for (int i = 3; i < 6; ++i)
            QVERIFY(!page.data->at(i).extraInfo);
    }

    // Outcomes are "map" for a usable object, "none" for a value treated as no extra info, and
    // "type" or "format" for the exception expected.
    void extraInfoForms_data() {
        QTest::addColumn<QString>("extraInfo");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("object") << R"({"attachment_type": 2, "image_url": "u"})"
                                << "map";
        // Two layers of escaping: the C++ literal yields a JSON string, and the content of that
        // string is {"attachment_type": 2, "image_url": "u"}, the same object as in the row above.
        QTest::newRow("object as text")
            << "\"{\\\"attachment_type\\\": 2, \\\"image_url\\\": \\\"u\\\"}\""
            << "map";
        QTest::newRow("empty text") << R"("")"
                                    << "none";
        // A lone brace is not valid JSON either, yet it counts as no extra info instead of a
        // format error; compare "broken text" below.
        QTest::newRow("one character") << "\"{\""
                                       << "none";
        // After both layers of escaping the string holds just two quote characters, which also
        // means no extra info.
        QTest::newRow("two quote marks") << "\"\\\"\\\"\""
                                         << "none";
        QTest::newRow("null text") << R"("null")"
                                   << "none";
        QTest::newRow("null") << "null"
                              << "none";
        // Text that parses is held to the same rule as a direct value: a list is a type error in
        // both forms.
        QTest::newRow("list as text") << R"("[1, 2]")"
                                      << "type";
        QTest::newRow("list") << "[1]"
                              << "type";
        QTest::newRow("number") << "3"
                                << "type";
        QTest::newRow("broken text") << "\"{\\\"a\\\":\""
                                     << "format";
    }
    void extraInfoForms() {
        QFETCH(QString, extraInfo);
        QFETCH(QString, outcome);
        try {
            const MessageEntity m = withExtra(extraInfo.toUtf8().constData());
            QCOMPARE(m.extraInfo ? u"map"_s : u"none"_s, outcome);
            // The object form and the text form must give equal messages, so both are compared
            // with one built from the plain object.
            if (m.extraInfo)
                QCOMPARE(m, withExtra(R"({"attachment_type": 2, "image_url": "u"})"));
        } catch (const JsonTypeError& error) {
            QCOMPARE(u"type"_s, outcome);
            QCOMPARE(error.key(), u"extra_info"_s);
        } catch (const JsonFormatError& error) {
            QCOMPARE(u"format"_s, outcome);
            QCOMPARE(error.key(), u"extra_info"_s);
        }
    }

    // The key doubles as the row name, so a failure names the field at once. These ids must not be
    // truncated, since cutting off a fraction could yield the id of another record.
    void integersOnlyFields_data() {
        QTest::addColumn<QString>("key");
        for (const char* key :
             {"message_id", "agent_id", "buyer_id", "store_id", "company_id", "internal_msg_id"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void integersOnlyFields() {
        QFETCH(QString, key);
        QJsonObject body;
        body.insert(key, 12.0);
        // Stays outside the try block, so that a throw for 12.0 cannot be mistaken for the refusal
        // expected of 12.5.
        MessageEntity::fromJson(body); // a whole number written with a point is fine
        // insert() replaces the value under the same key, so the body still holds a single field
        // and the error can come from no other.
        body.insert(key, 12.5);
        try {
            MessageEntity::fromJson(body);
            QFAIL("read a fraction");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    // Every local field gets a value that differs from what a freshly read message should have;
    // otherwise the reset could not be seen.
    void writeThenReadResetsLocalState() {
        MessageEntity m;
        m.messageId = 0;
        m.content = u"halo"_s;
        m.isSendMessage = MessageEntity::failed;
        m.isNeedUpdate = true;
        m.resendStatus = 0;
        m.deleteStatus = 0;
        m.imagePath = u"/tmp/a.png"_s;
        m.logMessage = u"no_internet"_s;
        const QJsonObject json = m.toJson();
        // Only a few fields are set above, so a count of 36 shows that unset fields keep their
        // keys in the output.
        QCOMPARE(json.size(), 36);
        QVERIFY(!json.contains("image_path"_L1));
        // The failed state is written as -1, yet fromJson() below returns sent: the reader does
        // not take the send state from the JSON.
        QCOMPARE(json.value("is_send_message"_L1).toInt(), -1);
        const MessageEntity back = MessageEntity::fromJson(json);
        QCOMPARE(back.isSendMessage, MessageEntity::sent);
        QCOMPARE(back.isNeedUpdate, false);
        QVERIFY(!back.resendStatus && !back.deleteStatus && !back.imagePath);
        QCOMPARE(back.content, m.content);
        // logMessage is the exception among the fields about sending: it is written and read back,
        // so the reason for a failure survives the round trip.
        QCOMPARE(back.logMessage, m.logMessage);
    }

    // A Changes value that is left unset keeps the old field, so clearing a field needs its
    // separate nullable flag.
    void copyWithFlags() {
        MessageEntity m;
        m.imagePath = u"/tmp/a.png"_s;
        m.resendStatus = 0;
        m.logMessage = u"unknown"_s;
        MessageEntity::Changes c;
        c.isSendMessage = MessageEntity::sending;
        c.logMessage = u"server_error"_s;
        // The flag wins over a value given in the same Changes: "server_error" is set just above,
        // yet the copy has no logMessage.
        c.nullableLogMessage = true;
        c.nullableResendStatus = true;
        const auto copy = m.copyWith(c);
        QCOMPARE(copy.isSendMessage, MessageEntity::sending);
        QVERIFY(!copy.logMessage && !copy.resendStatus);
        // imagePath is not mentioned in the changes and is therefore carried over.
        QCOMPARE(copy.imagePath, m.imagePath);
        MessageEntity::Changes dropImage;
        dropImage.nullableImagePath = true;
        QVERIFY(!m.copyWith(dropImage).imagePath);
    }

    // The type depends on the code together with the keys beside it. Codes may be numbers or text,
    // and a code whose required key is missing, null or zero falls back to idle.
    void typeOrder_data() {
        QTest::addColumn<QString>("extraInfo");
        QTest::addColumn<MessageAttachmentEnum>("type");
        // Code 1 decides for file even though an image_url is present.
        QTest::newRow("image url with text 1")
            << R"({"image_url": "u", "attachment_type": "1"})" << MessageAttachmentEnum::file;
        // The code is also accepted under the key "attachment", and the address under "img_url".
        QTest::newRow("img url with attachment 1")
            << R"({"img_url": "u", "attachment": 1})" << MessageAttachmentEnum::file;
        // Code 2 asks for image_url; img_url does not stand in for it, so the result is idle.
        QTest::newRow("img url with 2")
            << R"({"img_url": "u", "attachment_type": 2})" << MessageAttachmentEnum::idle;
        QTest::newRow("image") << R"({"image_url": "u", "attachment_type": "2"})"
                               << MessageAttachmentEnum::image;
        // The key exists but holds null, which counts the same as a missing address.
        QTest::newRow("null image url")
            << R"({"image_url": null, "attachment_type": 2})" << MessageAttachmentEnum::idle;
        QTest::newRow("product") << R"({"product_id": 55, "attachment_type": 3})"
                                 << MessageAttachmentEnum::product;
        QTest::newRow("product 0")
            << R"({"product_id": 0, "attachment_type": 3})" << MessageAttachmentEnum::idle;
        QTest::newRow("order") << R"({"order_id": "INV1", "attachment_type": 4})"
                               << MessageAttachmentEnum::order;
        // Zero as text is treated like the number 0 in the product row: no usable id, hence idle.
        QTest::newRow("order text 0")
            << R"({"order_id": "0", "attachment_type": 4})" << MessageAttachmentEnum::idle;
        // 5.0 is read as the whole number 5.
        QTest::newRow("video") << R"({"attachment_type": 5.0})" << MessageAttachmentEnum::video;
        QTest::newRow("sticker") << R"({"attachment_type": "6"})" << MessageAttachmentEnum::sticker;
        QTest::newRow("voucher") << R"({"attachment_type": 7})" << MessageAttachmentEnum::voucher;
        // Negative codes are not refused as a group: -1 is the code for faq, whereas the unknown 9
        // below becomes idle.
        QTest::newRow("faq") << R"({"attachment_type": -1})" << MessageAttachmentEnum::faq;
        QTest::newRow("unknown code") << R"({"attachment_type": 9})" << MessageAttachmentEnum::idle;
        QTest::newRow("no map") << "null" << MessageAttachmentEnum::idle;
    }
    void typeOrder() {
        QFETCH(QString, extraInfo);
        QFETCH(MessageAttachmentEnum, type);
        const MessageEntity m = withExtra(extraInfo.toUtf8().constData());
        QCOMPARE(m.getTypeMessage(), type);
        // isSticker() must agree with getTypeMessage() on every row, including those where the
        // answer is no.
        QCOMPARE(m.isSticker(), type == MessageAttachmentEnum::sticker);
    }

    // What counts is that attachment_type holds a value, not which one: 0 is an attachment, while
    // null or a missing map is not.
    void attachmentPresence() {
        QVERIFY(withExtra(R"({"attachment_type": 0})").isHaveAttachment());
        QVERIFY(!withExtra(R"({"attachment_type": null})").isHaveAttachment());
        QVERIFY(!withExtra("null").isHaveAttachment());
    }

    // Known codes are translated into the chosen language; other text is passed through.
    void logMessages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("server error en")
            << "en"
            << "server_error"
            << "Failed to send message, server is busy, please try again later";
        QTest::newRow("no internet id")
            << "id"
            << "no_internet"
            << "Pesan gagal dikirim. Silahkan periksa koneksi internet dan kirim ulang chat Anda.";
        QTest::newRow("permission en")
            << "en"
            << "required_permission"
            << "The shop requires permission to reply to messages in the Seller Center";
        QTest::newRow("unknown id") << "id"
                                    << "unknown"
                                    << "Terjadi masalah yang tidak diketahui";
        // "Token expired" is not a known code, so the text from the server is shown as it came,
        // without translation.
        QTest::newRow("server text") << "en"
                                     << "Token expired"
                                     << "Token expired";
    }
    void logMessages() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QString, text);
        const auto l10n = AppLocalizations::lookup(language);
        MessageEntity m;
        m.logMessage = code;
        QCOMPARE(record_texts::messageFailure(m, *l10n), text);
        QCOMPARE(record_texts::messageFailure(MessageEntity(), *l10n), u""_s);
    }

    void smallRecords() {
        // An empty selection means all chats: the type changes to "bulk" and the id list is still
        // sent, but empty.
        QCOMPARE(ReadChatParam::fromSelection({}).toJson(),
                 parse(R"({"buyer_ids": [], "type": "bulk"})"));
        QCOMPARE(ReadChatParam::fromSelection({4, 5}).toJson(),
                 parse(R"({"buyer_ids": [4, 5], "type": "selected"})"));

        const MessagesParam page{90311, 77001, 50};
        // The query string leaves out the id 90311, which toJson() does include.
        QCOMPARE(page.getParams().encoded(), QByteArray("cursor=77001&pageSize=50"));
        QCOMPARE(page.toJson(), parse(R"({"id": 90311, "cursor": 77001, "pageSize": 50})"));

        ReplyMessageParam reply;
        reply.buyerId = 90311;
        reply.storeId = 501;
        reply.content = u""_s;
        reply.channel = u"Shopee"_s;
        const auto withImage = reply.copyWith(parse(R"({"image_url": "u", "attachment_type": 2})"));
        // The channel and the store id 501 are set on the reply but do not appear here: they stay
        // on the record and are not part of the request body.
        QCOMPARE(withImage.toJson(), parse(R"({"buyer_id": 90311, "content": "",
                           "extra_info": {"image_url": "u", "attachment_type": 2}})"));
        QCOMPARE(withImage.channel, reply.channel);

        // buyer_id arrives as 7.0 and has to be read as the integer 7.
        const auto status = StatusChatResponseEntity::fromJson(
            parse(R"({"buyer_id": 7.0, "is_closed": true, "closed_by": "Budi"})"));
        QCOMPARE(status.buyerId, 7);
        QCOMPARE(StatusChatResponseEntity::fromJson(status.toJson()), status);
        // A buyer id on its own is not enough for this record; the reader throws instead of
        // assuming a closed or open state.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError,
                                 StatusChatResponseEntity::fromJson(parse(R"({"buyer_id": 7})")));
        QVERIFY_THROWS_EXCEPTION(
            JsonTypeError, StatusChatResponseEntity::fromJson(parse(R"({"is_closed": "true"})")));
    }
};

PELNARI_TEST(MessageRecordsTest)
#include "test_message_records.moc"
