/*
 * Turns one message into the flat set of values an attachment card shows. AttachmentContent::of
 * picks the kind from the message type, and a filler for the more complex kinds reads the
 * message's extra JSON into the result. Fields that are missing or unfit end up empty, as a dash
 * or at their defaults, so a damaged message still gives a card. The kinds are decided in a fixed
 * order, with a locally picked image coming after product, order and video but before the rest.
 */
#include "thread/attachment_content.h"

#include "core/utils/custom_date_utils.h"
#include "core/utils/string_extension.h"
#include "feature/domain/entities/order/order_entity.h"
#include "thread/attachment_rules.h"

#include <QJsonValue>
#include <exception>

namespace {

using namespace Qt::Literals::StringLiterals;

// The text of a field as the bubble shows it: numbers as their digits, anything else empty.
QString contentText(const QJsonObject& map, QLatin1StringView key) {
    const QJsonValue value = map.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

// A remote picture or video: only an http(s) address is ever used.
QString contentWebAddress(const QJsonObject& map, QLatin1StringView key) {
    const QString address = contentText(map, key).trimmed();
    return attachment_rules::isWebAddress(address) ? address : QString();
}

// A zero counts as not given, whether it came as the number 0 or the text "0", since contentText
// makes both "0".
bool contentGiven(const QString& text) {
    return !text.isEmpty() && text != "0"_L1;
}

void fillProduct(AttachmentContent& out, const MessageEntity& message, const QJsonObject& map) {
    out.productImage = contentWebAddress(map, "product_img_url"_L1);
    // The key must be present and not null; the value itself is not looked at.
    out.productFound = map.contains("product_id"_L1) && !map.value("product_id"_L1).isNull();
    const QString name = contentText(map, "product_name"_L1);
    out.productName = name.isEmpty() ? u"-"_s : name;
    out.priceText = attachment_rules::priceLine(map);
    // Absent flags count as false, so a message with neither flag set shows its stock.
    out.showStock = !message.isOpposite.value_or(false) && !message.isSellerCenter.value_or(false);
    const attachment_rules::StockLine stock = attachment_rules::stockLine(map);
    out.outOfStock = stock.outOfStock;
    out.stockText = stock.text;
    out.productUrl = contentWebAddress(map, "product_url"_L1);
}

void fillOrder(AttachmentContent& out, const QJsonObject& map) {
    // Read before the parsing below, so the picture is kept even when the order cannot be read.
    out.orderImage = contentWebAddress(map, "order_img_url"_L1);
    OrderEntity order;
    try {
        order = OrderEntity::fromJson(map);
    } catch (const std::exception&) {
        // A field of the wrong kind: the card says the order is not found.
        return;
    }
    const QString id = order.orderId.value_or(QString());
    // An empty id and "-1" both mean there is no order, and the remaining fields then keep their
    // defaults.
    out.orderFound = !id.isEmpty() && id != "-1"_L1;
    if (!out.orderFound)
        return;
    out.orderId = id;
    // With the flag set, the displayed number is orderIdOmni, left empty if absent, while orderId
    // above keeps the plain id.
    out.orderNumber =
        order.isOriginalTokopedia.value_or(false) ? order.orderIdOmni.value_or(QString()) : id;
    out.orderStatus = order.orderStatus.value_or(QString());
    if (out.orderStatus.isEmpty())
        out.orderStatus = u"-"_s;
    out.orderDate =
        StringExtension::convertSimpleDateWithTime(order.transactionDate).value_or(u"-"_s);
    if (order.grandTotal) {
        out.totalText = StringExtension::convertToRupiah(QString::number(*order.grandTotal));
        // The original total is filled just when it is higher: 100000 against 80000 gives both
        // texts, equal totals give one.
        if (order.originalPriceTotal && *order.originalPriceTotal > *order.grandTotal)
            out.originalTotalText =
                StringExtension::convertToRupiah(QString::number(*order.originalPriceTotal));
    }
}

// An unreadable date becomes empty text instead of an exception, so fillVoucher handles it like a
// missing one.
QString contentFullDate(const QString& text) {
    if (text.isEmpty())
        return {};
    try {
        return CustomDateUtils::parseDateToFullDisplayDateWithTime(text);
    } catch (const std::exception&) {
        return {};
    }
}

// Read field by field: a voucher message with one odd field still shows the others.
void fillVoucher(AttachmentContent& out, const QJsonObject& map) {
    const QString amount = contentText(map, "discount_amount"_L1);
    const QString percentage = contentText(map, "discount_percentage"_L1);
    // The amount wins over the percentage, and at most one is filled. An amount of 0 with a
    // percentage of 10 gives the percentage; 5000 with 10 gives the amount alone.
    if (contentGiven(amount))
        out.voucherAmount = StringExtension::convertToRupiah(amount);
    else if (contentGiven(percentage))
        out.voucherPercentage = percentage;
    out.voucherTitle = contentText(map, "title"_L1);
    out.voucherCode = contentText(map, "voucher_code"_L1);
    // A missing or wrongly typed period becomes an empty object, so both dates come out empty.
    const QJsonObject period = map.value("redemption_duration"_L1).toObject();
    const QString from = contentFullDate(contentText(period, "start_time"_L1));
    const QString until = contentFullDate(contentText(period, "end_time"_L1));
    // Both ends or neither: a period with one readable date is dropped. This is why the
    // completeness test below can look at validFrom alone.
    if (!from.isEmpty() && !until.isEmpty()) {
        out.validFrom = from;
        out.validUntil = until;
    }
    // The code counts by the presence of its key, whereas the title, discount and period must have
    // yielded text.
    out.voucherComplete = map.contains("voucher_code"_L1) && !out.voucherTitle.isEmpty() &&
                          (!out.voucherAmount.isEmpty() || !out.voucherPercentage.isEmpty()) &&
                          !out.validFrom.isEmpty();
}

void fillImage(AttachmentContent& out, const MessageEntity& message, const QJsonObject& map) {
    const QString local = message.imagePath.value_or(QString());
    // The local path is used for own messages alone; on an opposite message it is ignored and the
    // remote address is read.
    if (!local.isEmpty() && !out.opposite) {
        out.localFile = local;
    } else {
        out.imageUrl = contentWebAddress(map, "image_url"_L1);
        // Own images may carry their address as "img_url" instead.
        if (!out.opposite && !map.contains("image_url"_L1))
            out.imageUrl = contentWebAddress(map, "img_url"_L1);
    }
    out.sending = !out.opposite && message.isSendMessage == MessageEntity::sending;
}

} // namespace

AttachmentContent AttachmentContent::of(const MessageEntity& message) {
    AttachmentContent out;
    // Set before the fillers run, because fillImage reads it to choose between the local file and
    // the remote address.
    out.opposite = message.isOpposite.value_or(false);
    out.hasText = !message.content.value_or(QString()).isEmpty();
    out.senderName = message.senderName.value_or(QString());
    const QJsonObject map = message.extraInfo.value_or(QJsonObject());
    const MessageAttachmentEnum type = message.getTypeMessage();
    const bool localImage = !message.imagePath.value_or(QString()).isEmpty() && !out.opposite;

    // These three kinds return at once, so they keep their own card even when the message also has
    // a local image path.
    switch (type) {
    case MessageAttachmentEnum::product:
        out.kind = product;
        fillProduct(out, message, map);
        return out;
    case MessageAttachmentEnum::order:
        out.kind = order;
        fillOrder(out, map);
        return out;
    case MessageAttachmentEnum::video: {
        out.kind = video;
        const QString address = contentText(map, "video_url"_L1).trimmed();
        // Tells no address from an unusable one: text that is not a web address leaves
        // videoMissing false and videoUrl empty.
        out.videoMissing = address.isEmpty();
        out.videoUrl = attachment_rules::isWebAddress(address) ? address : QString();
        return out;
    }
    default:
        break;
    }
    // An image the agent picked and the server has not confirmed yet, whatever its kind.
    if (localImage || type == MessageAttachmentEnum::image) {
        out.kind = image;
        fillImage(out, message, map);
        return out;
    }
    // Reached without a local image. A type not named here keeps the default kind, with just the
    // common fields filled.
    switch (type) {
    case MessageAttachmentEnum::faq:
        out.kind = faq;
        break;
    case MessageAttachmentEnum::sticker:
        out.kind = sticker;
        out.stickerUrl = contentWebAddress(map, "sticker_url"_L1);
        break;
    case MessageAttachmentEnum::voucher:
        out.kind = voucher;
        fillVoucher(out, map);
        break;
    default:
        break;
    }
    return out;
}
