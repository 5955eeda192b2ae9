/*
 * Checks how the loosely typed extra info of a message becomes the values an attachment bubble
 * shows, without drawing anything. Most tests are tables: a row holds JSON text, which is parsed,
 * wrapped in a message entity and handed to AttachmentContent::of, whose kind, texts, addresses
 * and flags are then compared. The price line, the duration label and the save name come from
 * plain functions in attachment_rules and are called directly. Fields are tried as numbers, as
 * numeric text, with unusable values and left out, so a change in the parsing has to hold for all
 * these forms.
 */
#include "feature/domain/entities/message/message_entity.h"
#include "support/test_registry.h"
#include "thread/attachment_content.h"
#include "thread/attachment_rules.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that does not parse to a JSON object gives an empty object and no error. A typo in a row
// therefore shows up as missing fields, and a row that expects an empty result could pass because
// of it.
QJsonObject extraOf(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A null extra leaves extraInfo as a new entity has it, which is not the same as setting an empty
// object; an empty imagePath is likewise not assigned. The message counts as the buyer's unless
// opposite is false.
MessageEntity attachmentMessage(const char* extra, bool opposite = true,
                                const QString& imagePath = {}) {
    MessageEntity message;
    message.messageId = 7;
    message.isOpposite = opposite;
    if (extra)
        message.extraInfo = extraOf(extra);
    if (!imagePath.isEmpty())
        message.imagePath = imagePath;
    return message;
}

} // namespace

// What an attachment bubble shows, decided from the message before anything is drawn.
class AttachmentContentTest : public QObject {
    Q_OBJECT
private slots:
    // The bubble of each message: product, order and video first; then an own image our picker
    // produced wins over any other kind; the rest by the attachment type.
    void dispatch_data() {
        // An empty extra column stands for a message without extra info, and the kind travels as a
        // plain int.
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("opposite");
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<int>("kind");
        using K = AttachmentContent;
        QTest::newRow("no extra info") << QString() << true << QString() << int(K::none);
        QTest::newRow("product") << R"({"product_id":"12","attachment_type":3})" << true
                                 << QString() << int(K::product);
        // The type says product, but the id "0" counts as no id, and type 3 alone does not bring
        // the product bubble back.
        QTest::newRow("product id 0 is no product")
            << R"({"product_id":"0","attachment_type":3})" << true << QString() << int(K::none);
        // Here the id is a number and the type is text, the reverse of the plain product row, so
        // both forms of each field are covered.
        QTest::newRow("product beats order")
            << R"({"product_id":12,"order_id":"INV/1","attachment_type":"3"})" << true << QString()
            << int(K::product);
        QTest::newRow("order") << R"({"order_id":"INV/1","attachment_type":4})" << true << QString()
                               << int(K::order);
        // The kind stays order so that the card can report an order that was not found; order_data
        // checks that side of the same id.
        QTest::newRow("order -1 is still an order")
            << R"({"order_id":"-1","attachment_type":4})" << true << QString() << int(K::order);
        QTest::newRow("video") << R"({"video_url":"https://v.example/a.mp4","attachment_type":5})"
                               << true << QString() << int(K::video);
        QTest::newRow("video beats a local image")
            << R"({"video_url":"https://v.example/a.mp4","attachment_type":5})" << false
            << "/tmp/picked.png" << int(K::video);
        QTest::newRow("image") << R"({"image_url":"https://i.example/a.png","attachment_type":2})"
                               << true << QString() << int(K::image);
        QTest::newRow("file type 1 shows nothing")
            << R"({"image_url":"https://i.example/a.png","attachment_type":"1"})" << true
            << QString() << int(K::none);
        // In this row and the next two the picked file alone makes the bubble an image: over a
        // type that otherwise shows nothing, with no extra info at all, and over a sticker that
        // would have been drawn.
        QTest::newRow("file type 1 with our local image")
            << R"({"image_url":"https://i.example/a.png","attachment_type":"1"})" << false
            << "/tmp/picked.png" << int(K::image);
        QTest::newRow("no extra info with our local image")
            << QString() << false << "/tmp/picked.png" << int(K::image);
        QTest::newRow("sticker with our local image")
            << R"({"sticker_url":"https://s.example/1.png","attachment_type":6})" << false
            << "/tmp/picked.png" << int(K::image);
        QTest::newRow("faq") << R"({"attachment_type":-1})" << true << QString() << int(K::faq);
        QTest::newRow("sticker")
            << R"({"sticker_url":"https://s.example/1.png","attachment_type":6})" << true
            << QString() << int(K::sticker);
        QTest::newRow("voucher") << R"({"voucher_code":"A","attachment_type":7})" << true
                                 << QString() << int(K::voucher);
        // A type without a bubble of its own ends as none and does not fall back to another kind.
        QTest::newRow("unknown type")
            << R"({"attachment_type":9})" << true << QString() << int(K::none);
    }
    void dispatch() {
        QFETCH(QString, extra);
        QFETCH(bool, opposite);
        QFETCH(QString, imagePath);
        QFETCH(int, kind);
        const QByteArray json = extra.toUtf8();
        // An empty row text has to become nullptr. An empty C string would set extraInfo to an
        // empty object, and the rows named "no extra info" would test something else.
        const MessageEntity message =
            attachmentMessage(extra.isEmpty() ? nullptr : json.constData(), opposite, imagePath);
        QCOMPARE(AttachmentContent::of(message).kind, kind);
    }

    // Remote addresses are used only when they are http(s); a path or another scheme in a
    // message is never handed to the picture as a file.
    void remoteAddressesOnlyOverTheWeb_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("opposite");
        QTest::addColumn<QString>("imageUrl");
        QTest::addColumn<QString>("stickerUrl");
        QTest::newRow("buyer https image")
            << R"({"image_url":"https://i.example/a.png","attachment_type":2})" << true
            << "https://i.example/a.png" << QString();
        // A bare path and a file URL are separate cases: the first has no scheme at all, the
        // second has one that is not http(s). Both have to end as an empty address.
        QTest::newRow("buyer image as a path")
            << R"({"image_url":"/home/agent/.ssh/id_rsa","attachment_type":2})" << true << QString()
            << QString();
        QTest::newRow("buyer image as a file url")
            << R"({"image_url":"file:///etc/passwd","attachment_type":2})" << true << QString()
            << QString();
        QTest::newRow("own image takes img_url without image_url")
            << R"({"img_url":"http://i.example/b.png","image_url":null,"attachment_type":2})"
            << false << QString() << QString();
        QTest::newRow("own image with a path img_url")
            << R"({"image_url":"C:\\Users\\a.png","img_url":"/tmp/a.png","attachment_type":2})"
            << false << QString() << QString();
        QTest::newRow("sticker as a path") << R"({"sticker_url":"/tmp/s.png","attachment_type":6})"
                                           << true << QString() << QString();
        // Plain http is accepted as well as https.
        QTest::newRow("sticker over http")
            << R"({"sticker_url":"http://s.example/1.png","attachment_type":6})" << true
            << QString() << "http://s.example/1.png";
    }
    void remoteAddressesOnlyOverTheWeb() {
        QFETCH(QString, extra);
        QFETCH(bool, opposite);
        QFETCH(QString, imageUrl);
        QFETCH(QString, stickerUrl);
        const QByteArray json = extra.toUtf8();
        const AttachmentContent content =
            AttachmentContent::of(attachmentMessage(json.constData(), opposite));
        QCOMPARE(content.imageUrl, imageUrl);
        QCOMPARE(content.stickerUrl, stickerUrl);
        // No row sets imagePath, so localFile must stay empty whatever the JSON contains: a path
        // that came inside the message must not end up as a file to show.
        QVERIFY(content.localFile.isEmpty());
    }

    // Only the file our own picker produced for an own message is shown from disk; while the
    // message is being sent it is blurred.
    void ownLocalImage() {
        // The message has both a web address and a picked file. The file wins and imageUrl is left
        // empty, so the picture gets one source and not two.
        MessageEntity message =
            attachmentMessage(R"({"image_url":"https://i.example/a.png","attachment_type":2})",
                              false, "/tmp/picked.png");
        message.isSendMessage = MessageEntity::sending;
        AttachmentContent content = AttachmentContent::of(message);
        QCOMPARE(content.localFile, QStringLiteral("/tmp/picked.png"));
        QVERIFY(content.imageUrl.isEmpty());
        QVERIFY(content.sending);

        // The content is worked out from the message at the time of the call, so it has to be made
        // again after the send state changes.
        message.isSendMessage = MessageEntity::failed;
        QVERIFY(!AttachmentContent::of(message).sending);
    }

    // The price line: a single price, a range, or none.
    void priceLine_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("line");
        // Thousands are grouped with dots: 15000 becomes Rp15.000, whether it came as a number or
        // as text.
        const QString rp15 = QStringLiteral("Rp15.000");
        QTest::newRow("whole price") << R"({"price":15000})" << rp15;
        QTest::newRow("whole price as text") << R"({"price":"15000"})" << rp15;
        // Text that cannot be read as a number is passed through without the Rp prefix or any
        // grouping.
        QTest::newRow("price that is no number stays as it came") << R"({"price":"mulai 15rb"})"
                                                                  << "mulai 15rb";
        QTest::newRow("current price when no price") << R"({"current_price":15000})" << rp15;
        QTest::newRow("no price at all") << R"({"product_name":"x"})" << QString();
        // The two ends may come in different forms, here a number and a text.
        QTest::newRow("range") << R"({"min_price":15000,"max_price":"20000"})"
                               << QStringLiteral("Rp15.000 - Rp20.000");
        // A minimum of 0 is no lower end, so only the maximum is shown. The reverse does not hold:
        // in the next row a minimum without a maximum gives no line.
        QTest::newRow("range with min 0")
            << R"({"min_price":0,"max_price":20000})" << QStringLiteral("Rp20.000");
        QTest::newRow("range with min only") << R"({"min_price":15000})" << QString();
        // 20000 is not below 20000, so the range collapses to the single price Rp20.000.
        QTest::newRow("range with min not below max")
            << R"({"min_price":20000,"max_price":20000})" << QStringLiteral("Rp20.000");
    }
    void priceLine() {
        QFETCH(QString, extra);
        QFETCH(QString, line);
        // The UTF-8 bytes are a temporary that lives until the end of the whole expression, so the
        // pointer is still valid while extraOf parses it.
        QCOMPARE(attachment_rules::priceLine(extraOf(extra.toUtf8().constData())), line);
    }

    // The stock line, only on the agent's own product messages that are not from the Seller
    // Center.
    void stockLine_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("opposite");
        QTest::addColumn<bool>("sellerCenter");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("outOfStock");
        QTest::addColumn<QString>("text");
        // Shared by the first three rows, which differ only in the flags. The text is "1.250" in
        // all of them, even where the line is hidden: showStock decides whether the line is drawn,
        // and a filled stockText does not mean that it is.
        const char* product =
            R"({"product_id":"1","attachment_type":3,"total_available_stock":1250})";
        QTest::newRow("own with stock") << product << false << false << true << false << "1.250";
        QTest::newRow("buyer's shows none")
            << product << true << false << false << false << "1.250";
        QTest::newRow("seller center shows none")
            << product << false << true << false << false << "1.250";
        // Absent, zero and unreadable stock end alike: the line is shown, marked as out of stock,
        // with an empty text.
        QTest::newRow("absent stock is out") << R"({"product_id":"1","attachment_type":3})" << false
                                             << false << true << true << QString();
        QTest::newRow("zero is out")
            << R"({"product_id":"1","attachment_type":3,"total_available_stock":"0"})" << false
            << false << true << true << QString();
        QTest::newRow("no number is out")
            << R"({"product_id":"1","attachment_type":3,"total_available_stock":"banyak"})" << false
            << false << true << true << QString();
    }
    void stockLine() {
        QFETCH(QString, extra);
        QFETCH(bool, opposite);
        QFETCH(bool, sellerCenter);
        QFETCH(bool, shown);
        QFETCH(bool, outOfStock);
        QFETCH(QString, text);
        const QByteArray json = extra.toUtf8();
        MessageEntity message = attachmentMessage(json.constData(), opposite);
        // The Seller Center mark is a field of the message and not of its extra info, so it has to
        // be set before of() reads the message.
        message.isSellerCenter = sellerCenter;
        const AttachmentContent content = AttachmentContent::of(message);
        QCOMPARE(content.showStock, shown);
        QCOMPARE(content.outOfStock, outOfStock);
        QCOMPARE(content.stockText, text);
    }

    // A product link opens only over the web.
    void productLink() {
        const char* web =
            R"({"product_id":"1","attachment_type":3,"product_url":"https://shop.example/p/1"})";
        // The delimiter x is needed because the JSON contains a closing parenthesis followed by a
        // quote, which would end a plain raw string in the middle of the address.
        const char* script =
            R"x({"product_id":"1","attachment_type":3,"product_url":"javascript:alert(1)"})x";
        QCOMPARE(AttachmentContent::of(attachmentMessage(web)).productUrl,
                 QStringLiteral("https://shop.example/p/1"));
        QVERIFY(AttachmentContent::of(attachmentMessage(script)).productUrl.isEmpty());
    }

    // The order card: found only with a usable id; then its number, status, date and totals.
    void order_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("struck");
        QTest::newRow("-1 is not found")
            << R"({"order_id":"-1","attachment_type":4})" << false << QString() << false;
        // With an empty id the bubble is still an order, as the check of the kind in order()
        // requires of every row; only orderFound turns false.
        QTest::newRow("empty is not found")
            << R"({"order_id":"","attachment_type":4})" << false << QString() << false;
        // The id A1 is usable, but grand_total is an object where an amount belongs. One field of
        // the wrong kind makes the whole order count as not found.
        QTest::newRow("wrong kind of field is not found")
            << R"({"order_id":"A1","attachment_type":4,"grand_total":{"x":1}})" << false
            << QString() << false;
        // A numeric id is turned into text, so 812 is shown as "812".
        QTest::newRow("numeric id")
            << R"({"order_id":812,"attachment_type":4})" << true << "812" << false;
        // With the Tokopedia flag set the card shows SO-1 in place of INV/1. The totals differ,
        // 900 against 1000, so the original total is given as well, to be struck through.
        QTest::newRow("tokopedia's own order goes by omni number")
            << R"({"order_id":"INV/1","order_id_omni":"SO-1","is_original_tokopedia":true,
                   "attachment_type":4,"grand_total":900,"original_price_total":1000})"
            << true << "SO-1" << true;
        QTest::newRow("equal totals strike nothing")
            << R"({"order_id":"INV/1","attachment_type":4,"grand_total":900,
                   "original_price_total":900})"
            << true << "INV/1" << false;
    }
    void order() {
        QFETCH(QString, extra);
        QFETCH(bool, found);
        QFETCH(QString, number);
        QFETCH(bool, struck);
        const QByteArray json = extra.toUtf8();
        const AttachmentContent content =
            AttachmentContent::of(attachmentMessage(json.constData()));
        QCOMPARE(content.kind, int(AttachmentContent::order));
        QCOMPARE(content.orderFound, found);
        QCOMPARE(content.orderNumber, number);
        // There is no separate flag for the struck price: a filled originalTotalText is the sign
        // for it, so the text must stay empty when both totals are equal.
        QCOMPARE(!content.originalTotalText.isEmpty(), struck);
        // The id is withheld even when the message carried one, as in the rows with -1 and A1.
        if (!found)
            QVERIFY(content.orderId.isEmpty());
    }

    // Without a date the order shows "-" and its status "-".
    void orderWithoutDateOrStatus() {
        // The date is present but cannot be read, and it is treated like a missing one. The total
        // differs from date and status: without a value it stays empty and gets no dash.
        const AttachmentContent content = AttachmentContent::of(
            attachmentMessage(R"({"order_id":"A1","attachment_type":4,"transaction_date":"x"})"));
        QCOMPARE(content.orderDate, QStringLiteral("-"));
        QCOMPARE(content.orderStatus, QStringLiteral("-"));
        QVERIFY(content.totalText.isEmpty());
    }

    // The video's length label, set once it is known and at least a second long.
    void durationLabel_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("label");
        // Milliseconds are cut to whole seconds, not rounded: 59600 gives 59 and so 0:59, and 999
        // gives 0 and so no label. Minutes run on past 59 without an hours part, which is why one
        // hour reads 60:00.
        QTest::newRow("59.6 s") << qint64(59600) << "0:59";
        QTest::newRow("75 s") << qint64(75000) << "1:15";
        QTest::newRow("one hour") << qint64(3600000) << "60:00";
        QTest::newRow("zero") << qint64(0) << QString();
        QTest::newRow("under a second") << qint64(999) << QString();
    }
    void durationLabel() {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, label);
        QCOMPARE(attachment_rules::durationLabel(milliseconds), label);
    }

    // Only http(s) videos play; no address at all is "not found", another scheme fails.
    void videoAddress_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("url");
        QTest::newRow("https") << R"({"attachment_type":5,"video_url":"https://v.example/a.mp4"})"
                               << false << "https://v.example/a.mp4";
        // The url is empty both here and for the refused local file, so it cannot tell the two
        // apart; videoMissing does, being true only where no address came.
        QTest::newRow("no address") << R"({"attachment_type":5})" << true << QString();
        QTest::newRow("empty address")
            << R"({"attachment_type":5,"video_url":""})" << true << QString();
        QTest::newRow("local file")
            << R"({"attachment_type":5,"video_url":"file:///tmp/a.mp4"})" << false << QString();
    }
    void videoAddress() {
        QFETCH(QString, extra);
        QFETCH(bool, missing);
        QFETCH(QString, url);
        const QByteArray json = extra.toUtf8();
        const AttachmentContent content =
            AttachmentContent::of(attachmentMessage(json.constData()));
        QCOMPARE(content.videoMissing, missing);
        QCOMPARE(content.videoUrl, url);
    }

    // The suggested file name of a saved video: the sender's name made safe, then the time.
    void videoSaveName_data() {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("name");
        // Without a sender the name is the time alone, with no underscore in front.
        QTest::newRow("no sender") << QString() << "20240603091502";
        QTest::newRow("sender") << "Budi"
                                << "Budi_20240603091502";
        // The leading dots are dropped, and each slash, colon, asterisk and question mark becomes
        // an underscore, which gives _a_b_c__. One more underscore joins the time, hence three in
        // a row before the digits.
        QTest::newRow("separators and reserved characters") << "../a/b:c*?"
                                                            << "_a_b_c___20240603091502";
        QTest::newRow("leading dots") << "..hidden"
                                      << "hidden_20240603091502";
    }
    void videoSaveName() {
        QFETCH(QString, sender);
        QFETCH(QString, name);
        // A fixed moment keeps the names predictable: 3 June 2024, 09:15:02 is written as
        // 20240603091502, each part padded with zeros.
        const QDateTime at(QDate(2024, 6, 3), QTime(9, 15, 2));
        QCOMPARE(attachment_rules::videoSaveName(sender, at), name);
    }

    // The voucher card: the amount, else the percentage; complete only with code, title,
    // discount and both ends of its validity.
    void voucher_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<bool>("complete");
        // The amount "0" counts as no amount, so the percentage takes its place and is enough to
        // make the card complete.
        QTest::newRow("amount 0, percentage 10")
            << R"({"attachment_type":7,"voucher_code":"A","title":"T","discount_amount":"0",
                   "discount_percentage":"10","redemption_duration":{
                   "start_time":"2024-05-24T09:00:00+07:00","end_time":"2024-06-23T23:00:00+07:00"}})"
            << "10" << false << true;
        // Code, title and both dates are there, yet the card is incomplete because neither form of
        // discount has a value.
        QTest::newRow("amount 0 and no percentage")
            << R"({"attachment_type":7,"voucher_code":"A","title":"T","discount_amount":"0",
                   "redemption_duration":{"start_time":"2024-05-24T09:00:00+07:00",
                   "end_time":"2024-06-23T23:00:00+07:00"}})"
            << QString() << false << false;
        // The amount is usable, so the missing end date alone makes this card incomplete.
        QTest::newRow("start without end")
            << R"({"attachment_type":7,"voucher_code":"A","title":"T","discount_amount":"5000",
                   "redemption_duration":{"start_time":"2024-05-24T09:00:00+07:00"}})"
            << QString() << true << false;
        QTest::newRow("nothing but the type")
            << R"({"attachment_type":7})" << QString() << false << false;
    }
    void voucher() {
        QFETCH(QString, extra);
        QFETCH(QString, percentage);
        QFETCH(bool, hasAmount);
        QFETCH(bool, complete);
        const QByteArray json = extra.toUtf8();
        const AttachmentContent content =
            AttachmentContent::of(attachmentMessage(json.constData()));
        QCOMPARE(content.kind, int(AttachmentContent::voucher));
        QCOMPARE(content.voucherPercentage, percentage);
        QCOMPARE(!content.voucherAmount.isEmpty(), hasAmount);
        QCOMPARE(content.voucherComplete, complete);
        // The two ends of the validity are filled or empty together, so a start without an end
        // must not leave half a range on the card.
        QCOMPARE(content.validFrom.isEmpty(), content.validUntil.isEmpty());
    }
};

PELNARI_TEST(AttachmentContentTest)
#include "test_attachment_content.moc"
