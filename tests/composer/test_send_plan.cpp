/*
 * Checks planSend, which turns one snapshot of typed text, staged items, thread and message under
 * edit into a plan. The plan carries a kind, the replies to send and, for an edit, the changed
 * message. plan() covers new messages and edit() covers changes to an existing one. The helpers
 * tie all inputs to one buyer and store, and planReplies flattens the replies into a string so
 * that a table row can hold the expected outcome.
 */
#include "center_content/send_plan.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QTest>

Q_DECLARE_METATYPE(SendInput)
Q_DECLARE_METATYPE(SendPlan::Kind)

namespace {

using Kind = SendPlan::Kind;

constexpr qint64 planBuyer = 90002;
constexpr qint64 planStore = 502;

SendInput planInput(const QString& text) {
    SendInput input;
    input.buyerId = planBuyer;
    input.storeId = planStore;
    input.text = text;
    return input;
}

// A sent message gets id 7001, while a sending or failed one gets 0. The creation time is
// constant, so the edit test can check that it survives unchanged.
MessageEntity planMessage(const QString& content, qint64 status,
                          std::optional<QJsonObject> extra = std::nullopt) {
    MessageEntity message;
    message.messageId = status == MessageEntity::sent ? 7001 : 0;
    message.content = content;
    message.isSendMessage = status;
    message.extraInfo = std::move(extra);
    message.createdAt = QStringLiteral("2026-12-14T10:00:00.000");
    message.buyerId = planBuyer;
    message.storeId = planStore;
    return message;
}

// The name is built from the id, so the JSON of two products differs and a wrong order shows up in
// the comparison.
ProductEntity planProduct(qint64 id) {
    ProductEntity product;
    product.productId = id;
    product.productName = QStringLiteral("Produk %1").arg(id);
    return product;
}

QString planReplies(const SendPlan& plan) {
    QStringList out;
    for (const MessageCubit::Reply& reply : plan.replies) {
        const QByteArray extra =
            reply.extraInfo ? QJsonDocument(*reply.extraInfo).toJson(QJsonDocument::Compact)
                            : QByteArray("-");
        out.append(reply.content.value_or(QStringLiteral("<none>")) + u'|' +
                   QString::fromUtf8(extra));
    }
    return out.join(u'\n');
}

} // namespace

// What one press of Send (or Enter) does, decided from what the composer, the staged items and
// the thread hold at that moment.
class SendPlanTest : public QObject {
    Q_OBJECT
private slots:
    void plan_data() {
        QTest::addColumn<SendInput>("input");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("replies");

        // Without a buyer the plan is nothing even though there is text to send. That differs from
        // clear, which empty or blank text gives when a conversation is open.
        SendInput none = planInput(QStringLiteral("halo"));
        none.buyerId.reset();
        QTest::newRow("no open conversation") << none << Kind::nothing << "";
        QTest::newRow("empty") << planInput("") << Kind::clear << "";
        QTest::newRow("blanks only") << planInput(" \n\t ") << Kind::clear << "";
        QTest::newRow("trimmed") << planInput("  hello  ") << Kind::reply << "hello|-";
        // The cut applies to a plain reply too: 600 characters go out as 500, and the rest is not
        // sent as a second reply.
        QTest::newRow("cut to 500")
            << planInput(QString(600, u'a')) << Kind::reply << QString(500, u'a') + "|-";

        // The typed "ok " equals the thread's "ok" only after trimming, so the duplicate check has
        // to run on the trimmed text.
        SendInput twice = planInput(QStringLiteral("ok "));
        twice.thread = {planMessage(QStringLiteral("ok"), MessageEntity::sending)};
        QTest::newRow("same text still sending") << twice << Kind::duplicate << "";
        // Only a message that is still sending blocks the same text. Once it is sent or has
        // failed, typing it again is a new reply.
        SendInput again = planInput(QStringLiteral("ok"));
        again.thread = {planMessage(QStringLiteral("ok"), MessageEntity::sent),
                        planMessage(QStringLiteral("ok"), MessageEntity::failed)};
        QTest::newRow("same text already sent or failed") << again << Kind::reply << "ok|-";

        SendInput image = planInput(QStringLiteral("Katalog"));
        image.image = QStringLiteral("https://img.example/k.png");
        QTest::newRow("text and image in one message")
            << image << Kind::reply
            << R"(Katalog|{"attachment_type":2,"image_url":"https://img.example/k.png"})";
        // The image alone still makes a reply, with an empty string as its content.
        SendInput imageOnly = planInput(QString());
        imageOnly.image = QStringLiteral("https://img.example/k.png");
        QTest::newRow("image without text")
            << imageOnly << Kind::reply
            << R"(|{"attachment_type":2,"image_url":"https://img.example/k.png"})";

        // The ids are staged as 3, 1, 2 so that sorting them would fail the row. Each product
        // becomes a reply of its own, and the image set beside them appears in none of them.
        SendInput products = planInput(QString());
        products.products = {planProduct(3), planProduct(1), planProduct(2)};
        products.image = QStringLiteral("https://img.example/ignored.png");
        QTest::newRow("three products in the staged order, no image")
            << products << Kind::items
            << QStringList{QStringLiteral("|") + QJsonDocument(planProduct(3).toExtraInfoJson())
                                                     .toJson(QJsonDocument::Compact),
                           QStringLiteral("|") + QJsonDocument(planProduct(1).toExtraInfoJson())
                                                     .toJson(QJsonDocument::Compact),
                           QStringLiteral("|") + QJsonDocument(planProduct(2).toExtraInfoJson())
                                                     .toJson(QJsonDocument::Compact)}
                   .join(u'\n');
        // The typed " cek " is trimmed and travels in the same reply as the order, so text and
        // order make one line, not two.
        SendInput orders = planInput(QStringLiteral(" cek "));
        OrderEntity order;
        order.orderId = QStringLiteral("INV-1");
        orders.orders = {order};
        QTest::newRow("an order carries the typed text")
            << orders << Kind::items
            << "cek|" +
                   QString::fromUtf8(QJsonDocument(order.toJson()).toJson(QJsonDocument::Compact));
        SendInput vouchers = planInput(QString());
        VoucherEntity voucher;
        voucher.voucherId = QStringLiteral("V1");
        vouchers.vouchers = {voucher};
        QTest::newRow("a voucher")
            << vouchers << Kind::items
            << "|" + QString::fromUtf8(
                         QJsonDocument(voucher.toJson()).toJson(QJsonDocument::Compact));
    }
    void plan() {
        QFETCH(SendInput, input);
        QFETCH(Kind, kind);
        QFETCH(QString, replies);
        const SendPlan plan = planSend(input);
        QCOMPARE(plan.kind, kind);
        QCOMPARE(planReplies(plan), replies);
        // No row here sets a message under edit, so a plan for new text must never carry an edited
        // message.
        QVERIFY(!plan.edited);
    }

    // dropsFailed tells whether the plan also names a failed message to take out of the thread.
    void edit_data() {
        QTest::addColumn<MessageEntity>("editing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("dropsFailed");
        const QJsonObject product{{QStringLiteral("attachment_type"), 3},
                                  {QStringLiteral("product_id"), QStringLiteral("9")}};
        QTest::newRow("failed text: out of the thread, sent again trimmed")
            << planMessage(QStringLiteral("helo"), MessageEntity::failed) << "  halo  "
            << "halo" << true;
        QTest::newRow("sent text: changed, trimmed")
            << planMessage(QStringLiteral("helo"), MessageEntity::sent) << "  halo  "
            << "halo" << false;
        // Extra info on the message switches trimming off: "  halo  " keeps its blanks here, while
        // the same text is trimmed in the two rows above.
        QTest::newRow("with an attachment: untrimmed, attachment kept")
            << planMessage(QStringLiteral("helo"), MessageEntity::sent, product) << "  halo  "
            << "  halo  " << false;
    }
    void edit() {
        QFETCH(MessageEntity, editing);
        QFETCH(QString, typed);
        QFETCH(QString, content);
        QFETCH(bool, dropsFailed);
        SendInput input = planInput(typed);
        input.editing = editing;
        // The message under edit stands in the thread as well, so the drop of a failed one refers
        // to an entry that exists there.
        input.thread = {editing};
        const SendPlan plan = planSend(input);
        QCOMPARE(plan.kind, Kind::edit);
        // An edit travels in edited and never in replies; filling both would send the text twice.
        QVERIFY(plan.replies.isEmpty());
        QVERIFY(plan.edited);
        QCOMPARE(plan.edited->content, content);
        // Only the content may change: attachment, id and creation time have to come through as
        // they were.
        QCOMPARE(plan.edited->extraInfo, editing.extraInfo);
        QCOMPARE(plan.edited->messageId, editing.messageId);
        QCOMPARE(plan.edited->createdAt, editing.createdAt);
        QCOMPARE(plan.dropFailed.has_value(), dropsFailed);
        // dropFailed holds the message as it was before the edit, still with the content "helo",
        // while edited holds the new text.
        if (dropsFailed)
            QCOMPARE(*plan.dropFailed, editing);
    }
};

PELNARI_TEST(SendPlanTest)
#include "test_send_plan.moc"
