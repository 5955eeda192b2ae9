#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "support/test_registry.h"

#include "thread_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString replyRoute = QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
const QByteArray gatewayPage = "<html><body><h1>503 Service Unavailable</h1></body></html>";

enum class Kind { text, picture, sticker, order, product, voucher };
enum class Answer { refused, pageNothingStored, pageAfterStoring };

// The kind's `n`th item (1 or 2), as the composer or the panel's tab sends it.
MessageCubit::Reply itemReply(Kind kind, int n, const QTemporaryDir& folder) {
    const QString name = n == 1 ? QStringLiteral("pertama") : QStringLiteral("kedua");
    MessageCubit::Reply out;
    switch (kind) {
    case Kind::text:
        out.content = QStringLiteral("Pesanan %1 sudah dikemas kak").arg(name);
        break;
    case Kind::picture: {
        out.imagePath = folder.filePath(name + QStringLiteral(".png"));
        QFile file(*out.imagePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + name.toUtf8());
        break;
    }
    case Kind::sticker: {
        StickerEntity sticker;
        sticker.stickerPackageId = QStringLiteral("paket-1");
        sticker.stickerId = name;
        sticker.stickerUrl = QStringLiteral("https://cdn.example/stiker/%1.png").arg(name);
        sticker.stickerType = QStringLiteral("static");
        out.extraInfo = sticker.toExtraInfoShopee();
        break;
    }
    case Kind::order: {
        OrderEntity order;
        order.orderId = QStringLiteral("INV/%1").arg(name);
        order.grandTotal = 150000 * n;
        out.extraInfo = order.toJson();
        break;
    }
    case Kind::product: {
        ProductEntity product;
        product.productId = 7700 + n;
        product.productName = QStringLiteral("Casing %1").arg(name);
        out.extraInfo = product.toExtraInfoJson();
        break;
    }
    case Kind::voucher: {
        VoucherEntity voucher;
        voucher.voucherId = QStringLiteral("v-%1").arg(name);
        voucher.voucherCode = QStringLiteral("HEMAT%1").arg(n);
        voucher.title = QStringLiteral("Diskon %1").arg(name);
        out.extraInfo = voucher.toJson();
        break;
    }
    }
    return out;
}

// Whether a message (a server row in its JSON form, or a thread row) is the `n`th item: its text,
// or what its attachment names; a picture by the file it was picked from or uploaded as.
bool isItem(Kind kind, int n, const QString& content, const QJsonObject& extra,
            const std::optional<QString>& imagePath) {
    const QString name = n == 1 ? QStringLiteral("pertama") : QStringLiteral("kedua");
    const auto named = [&](const char* key) {
        return extra.value(QLatin1String(key)).toVariant().toString().contains(name);
    };
    switch (kind) {
    case Kind::text:
        return content.contains(name);
    case Kind::picture:
        return imagePath ? imagePath->contains(name) : named("image_url");
    case Kind::sticker:
        return named("sticker_id");
    case Kind::order:
        return named("order_id");
    case Kind::product:
        return extra.value(QLatin1String("product_id")).toVariant().toString() ==
               QString::number(7700 + n);
    case Kind::voucher:
        return named("voucher_id");
    }
    return false;
}

int storedCount(FakeBackend& backend, Kind kind, int n) {
    int count = 0;
    for (const QJsonObject& row : backend.world().messages.rows())
        count += row.value(QStringLiteral("buyer_id")).toInteger() == ThreadFixture::buyer &&
                         isItem(kind, n, row.value(QStringLiteral("content")).toString(),
                                row.value(QStringLiteral("extra_info")).toObject(), std::nullopt)
                     ? 1
                     : 0;
    return count;
}

QList<MessageEntity> shownItems(ThreadFixture& fx, Kind kind, int n) {
    QList<MessageEntity> out;
    for (const MessageEntity& row : fx.thread->state().messages)
        if (!row.isOpposite.value_or(false) &&
            isItem(kind, n, row.content.value_or(QString()), row.extraInfo.value_or(QJsonObject()),
                   row.imagePath))
            out.append(row);
    return out;
}

FakeFault faultOf(Answer answer) {
    switch (answer) {
    case Answer::refused:
        return FakeFault::withStatus(400, R"({"status": 400, "message": "Pesan tidak valid"})");
    case Answer::pageNothingStored:
        return FakeFault::withStatus(503, gatewayPage, "text/html");
    case Answer::pageAfterStoring:
        return FakeFault::handledThenAnswered(504, gatewayPage, "text/html");
    }
    return {};
}

const QList<std::pair<Kind, const char*>> kinds{
    {Kind::text, "text"},   {Kind::picture, "picture"}, {Kind::sticker, "sticker"},
    {Kind::order, "order"}, {Kind::product, "product"}, {Kind::voucher, "voucher"},
};

bool resendAndWait(ThreadFixture& fx, const MessageEntity& failed) {
    const qint64 before = fx.sender->state().sequence;
    awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, failed));
    return QTest::qWaitFor(
        [&] {
            return fx.sender->state().sequence > before &&
                   fx.sender->state().kind == MessageState::updateReply;
        },
        30000);
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Answer)

// A reply that failed is only taken as delivered by a server row carrying the same thing: a
// later reply of another order, product, voucher, sticker, picture or text is never its copy,
// on "Kirim Ulang" nor when the thread opens again; a refused reply is never looked for. One
// stored behind a gateway's page is still found and not sent twice. The stream is off, so
// only the history and the answers tell the thread what arrived.
class ReplyCopyMatchingTest : public QObject {
    Q_OBJECT
private slots:
    void aLaterReplyIsNotTheCopyOfAFailedOne_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("reopen");
        const QList<std::pair<Answer, const char*>> answers{
            {Answer::refused, "refused with a 400"},
            {Answer::pageNothingStored, "a 503 page, nothing stored"},
            {Answer::pageAfterStoring, "stored, then a 504 page"},
        };
        for (const auto& [kind, kindName] : kinds)
            for (const auto& [answer, answerName] : answers)
                for (const bool reopen : {false, true})
                    QTest::addRow("%s %s, then %s", kindName, answerName,
                                  reopen ? "opened again" : "Kirim Ulang")
                        << kind << answer << reopen;
    }
    void aLaterReplyIsNotTheCopyOfAFailedOne() {
        QFETCH(Kind, kind);
        QFETCH(Answer, answer);
        QFETCH(bool, reopen);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const bool stored = answer == Answer::pageAfterStoring;

        backend.injectFault("POST", replyRoute, faultOf(answer));
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 1, folder)));
        backend.clearFaults();
        QCOMPARE(storedCount(backend, kind, 1), stored ? 1 : 0);
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        QCOMPARE(shownItems(fx, kind, 1).first().isSendMessage, MessageEntity::failed);

        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 2, folder)));
        QCOMPARE(storedCount(backend, kind, 2), 1);
        QCOMPARE(shownItems(fx, kind, 2).size(), 1);
        QCOMPARE(shownItems(fx, kind, 2).first().isSendMessage, MessageEntity::sent);

        if (reopen) {
            fx.openHolders();
            QVERIFY(fx.load(ThreadFixture::buyer));
            const QList<MessageEntity> first = shownItems(fx, kind, 1);
            QCOMPARE(first.size(), 1);
            if (stored) {
                // Delivered after all: the page's copy stands in its place.
                QCOMPARE(first.first().isSendMessage, MessageEntity::sent);
                QVERIFY(fx.box().isEmpty());
            } else {
                // Still unsent: it stays failed, with its box record, until it is sent.
                QCOMPARE(first.first().isSendMessage, MessageEntity::failed);
                QCOMPARE(fx.box().size(), 1);
            }
        }
        const QList<MessageEntity> first = shownItems(fx, kind, 1);
        QCOMPARE(first.size(), 1);
        if (first.first().isSendMessage == MessageEntity::failed)
            QVERIFY(resendAndWait(fx, first.first()));

        QCOMPARE(int(backend.requestsTo(replyRoute).size()), stored ? 2 : 3);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        QCOMPARE(storedCount(backend, kind, 2), 1);
        for (const int n : {1, 2}) {
            const QList<MessageEntity> rows = shownItems(fx, kind, n);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().isSendMessage, MessageEntity::sent);
            QVERIFY(rows.first().messageId.value_or(0) > 0);
        }
        QVERIFY(fx.box().isEmpty());

        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        QCOMPARE(shownItems(fx, kind, 2).size(), 1);
    }

    // The same thing sent twice: the first reply's answer is a gateway's page and nothing was
    // stored, the second goes through. The second's server row is shown as the second reply, so
    // "Kirim Ulang" of the first does not take it for the first's copy: the first goes.
    void aRowTheThreadShowsIsNotTheCopyOfAnother_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, kindName] : kinds)
            QTest::addRow("%s", kindName) << kind;
    }
    void aRowTheThreadShowsIsNotTheCopyOfAnother() {
        QFETCH(Kind, kind);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const MessageCubit::Reply same = itemReply(kind, 1, folder);

        backend.injectFault("POST", replyRoute, faultOf(Answer::pageNothingStored));
        awaitTask(
            fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store, same));
        backend.clearFaults();
        const MessageEntity failed = fx.thread->state().messages.first();
        QCOMPARE(failed.isSendMessage, MessageEntity::failed);
        awaitTask(
            fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store, same));
        QCOMPARE(storedCount(backend, kind, 1), 1);

        QVERIFY(resendAndWait(fx, failed));
        QCOMPARE(int(backend.requestsTo(replyRoute).size()), 3);
        QCOMPARE(storedCount(backend, kind, 1), 2);
        const QList<MessageEntity> rows = shownItems(fx, kind, 1);
        QCOMPARE(rows.size(), 2);
        for (const MessageEntity& row : rows)
            QCOMPARE(row.isSendMessage, MessageEntity::sent);
        QVERIFY(rows.first().messageId != rows.last().messageId);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(ReplyCopyMatchingTest)
#include "test_reply_copy_matching.moc"
