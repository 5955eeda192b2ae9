/*
 * Builds sample replies, recognises them again after sending, and supplies the server answers to
 * send them against. itemReply() writes a mark into each reply, and isItem() looks for that mark;
 * storedCount() applies it to the fake server's rows and shownItems() to the thread's. The marks
 * in itemReply() and isItem() must therefore change together. resendAndWait() sends a failed row
 * again, after which both counts can be compared.
 */
#pragma once

// The kinds of reply the composer and the panel's tabs send (text, picture, sticker, order,
// product, voucher), two distinct items of each, and how a test finds them on the server and
// in the thread. A rule about replies is checked once per kind.

#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include "thread_fixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace reply_items {

inline const QString itemReplyRoute =
    QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
inline const QByteArray itemGatewayPage =
    "<html><body><h1>503 Service Unavailable</h1></body></html>";

enum class Kind { text, picture, sticker, order, product, voucher };
// The two page answers differ in what the server did, not in the body the sender gets: one leaves
// no message behind, the other answers with an error page although the message was stored.
enum class Answer { refused, pageNothingStored, pageAfterStoring };

// The kind's `n`th item (1 or 2), as the composer or the panel's tab sends it.
inline MessageCubit::Reply itemReply(Kind kind, int n, const QTemporaryDir& folder) {
    // Any n other than 1 gives "kedua", so only 1 and 2 are distinct items. Neither word contains
    // the other, which lets isItem() search by substring.
    const QString name = n == 1 ? QStringLiteral("pertama") : QStringLiteral("kedua");
    MessageCubit::Reply out;
    switch (kind) {
    case Kind::text:
        out.content = QStringLiteral("Pesanan %1 sudah dikemas kak").arg(name);
        break;
    // The reply carries only the path, so the folder must outlive the sending. The name is written
    // after the 8-byte PNG signature so that the two files differ in content as well.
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
        // 7701 or 7702. The product id is a number and cannot carry the name, so isItem() compares
        // it whole.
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
inline bool isItem(Kind kind, int n, const QString& content, const QJsonObject& extra,
                   const std::optional<QString>& imagePath) {
    const QString name = n == 1 ? QStringLiteral("pertama") : QStringLiteral("kedua");
    // Going through QVariant reads text and numbers alike. A missing key gives an empty string,
    // which contains neither name.
    const auto named = [&](const char* key) {
        return extra.value(QLatin1String(key)).toVariant().toString().contains(name);
    };
    switch (kind) {
    case Kind::text:
        return content.contains(name);
    case Kind::picture:
        // A thread row with a local file is matched by its path, for example one ending in
        // pertama.png. Without a path, as for server rows, the file name has to appear in
        // image_url.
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

// Counts instead of answering yes or no, so that a reply stored twice after a resend shows as 2.
// Rows of other buyers are left out.
inline int storedCount(FakeBackend& backend, Kind kind, int n) {
    int count = 0;
    for (const QJsonObject& row : backend.world().messages.rows())
        count += row.value(QStringLiteral("buyer_id")).toInteger() == ThreadFixture::buyer &&
                         isItem(kind, n, row.value(QStringLiteral("content")).toString(),
                                row.value(QStringLiteral("extra_info")).toObject(), std::nullopt)
                     ? 1
                     : 0;
    return count;
}

// A row that does not say which side it is from counts as the seller's own. The result is a copy
// and does not follow later changes of the thread.
inline QList<MessageEntity> shownItems(ThreadFixture& fx, Kind kind, int n) {
    QList<MessageEntity> out;
    for (const MessageEntity& row : fx.thread->state().messages)
        if (!row.isOpposite.value_or(false) &&
            isItem(kind, n, row.content.value_or(QString()), row.extraInfo.value_or(QJsonObject()),
                   row.imagePath))
            out.append(row);
    return out;
}

// The refusal is JSON with a message, while the other two are HTML pages where the sender would
// expect JSON.
inline FakeFault faultOf(Answer answer) {
    switch (answer) {
    case Answer::refused:
        return FakeFault::withStatus(400, R"({"status": 400, "message": "Pesan tidak valid"})");
    case Answer::pageNothingStored:
        return FakeFault::withStatus(503, itemGatewayPage, "text/html");
    case Answer::pageAfterStoring:
        return FakeFault::handledThenAnswered(504, itemGatewayPage, "text/html");
    }
    return {};
}

// Kept by hand beside the enum: a kind missing here is skipped by tests that loop over this list.
// The second value is a plain C string, as QTest::newRow() takes for a row's name.
inline const QList<std::pair<Kind, const char*>> kinds{
    {Kind::text, "text"},   {Kind::picture, "picture"}, {Kind::sticker, "sticker"},
    {Kind::order, "order"}, {Kind::product, "product"}, {Kind::voucher, "voucher"},
};

inline bool resendAndWait(ThreadFixture& fx, const MessageEntity& failed) {
    // Read before sending, because the update may already arrive while the task is awaited.
    // Comparing against it also keeps an updateReply state left from an earlier send from ending
    // the wait at once.
    const qint64 before = fx.sender->state().sequence;
    awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, failed));
    return QTest::qWaitFor(
        [&] {
            return fx.sender->state().sequence > before &&
                   fx.sender->state().kind == MessageState::updateReply;
        },
        30000);
}

} // namespace reply_items

// Must stand outside the namespace, since the macro specialises a Qt template. It lets both enums
// be used as columns of test data.
Q_DECLARE_METATYPE(reply_items::Kind)
Q_DECLARE_METATYPE(reply_items::Answer)
