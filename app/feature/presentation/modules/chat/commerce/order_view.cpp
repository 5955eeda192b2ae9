/*
 * Turns order, order detail and tracking entities into values ready for display, mostly strings.
 * The builders replace absent fields with a placeholder, and the structs' toMap hands the result
 * to QML under fixed keys, which the QML side must match. Texts and time zone come in as
 * arguments, and nothing is kept between calls but a constant table of label ids, so the functions
 * can be called in any order. Placeholders differ by field: a dash, a spaced dash or an empty
 * string.
 */
#include "commerce/order_view.h"

#include "core/constants/channel_ids.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/string_extension.h"
#include "core/utils/wib_time.h"
#include "feature/domain/entities/order/order_status.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace order_view {

namespace {

// Absent and empty text are treated alike.
QString orDash(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : u"-"_s;
}

// Only an absent amount gives `none`; a zero is written out as an amount.
QString rupiahOr(const std::optional<qint64>& amount, const QString& none) {
    return amount ? rupiah(*amount) : none;
}

// The original price is shown struck through only when it is above the grand total, an absent
// amount counting as 0. With 100000 against 90000 the 100000 is returned; with equal amounts the
// result is empty.
QString struckTotal(std::optional<qint64> grand, std::optional<qint64> original) {
    return original.value_or(0) > grand.value_or(0) ? rupiah(*original) : QString();
}

// "EEEE, dd MMMM y" with Indonesian names in every language.
QString dayHeader(const QDateTime& shown) {
    // 5 March 2024 gives "Selasa, 05 Maret 2024": the day is padded to two digits, and the names
    // come from CustomDateUtils because toString would not give Indonesian ones in every locale.
    return CustomDateUtils::weekdayName(shown) + u", "_s + shown.toString(u"dd"_s) + u' ' +
           CustomDateUtils::monthName(shown) + u' ' + QString::number(shown.date().year());
}

} // namespace

// An absent channel equals none of these, so it counts as unsupported.
bool supportsTracking(std::optional<qint64> channelId) {
    return channelId == channel_ids::shopee || channelId == channel_ids::tokopedia ||
           channelId == channel_ids::tikTokShop;
}

// Empty when tracking is supported. Otherwise only Lazada is named in the notice; for other
// channels, or none, the placeholder is filled with nothing.
QString trackingNotice(const AppLocalizations& texts, std::optional<qint64> channelId) {
    if (supportsTracking(channelId))
        return {};
    const QString name = channelId == channel_ids::lazada ? u"Lazada"_s : QString();
    return texts.text("commerce_tracking_not_supported").arg(name);
}

QString rupiah(qint64 amount) {
    return StringExtension::convertToRupiah(QString::number(amount));
}

// Codes are matched exactly, including case; one outside the table gives an empty id.
QString statusTextId(const QString& code) {
    static const QHash<QString, QString> ids{
        {u"CREATED"_s, u"order_status_created"_s},     {u"PROCESS"_s, u"order_status_process"_s},
        {u"PICKED"_s, u"order_status_picked"_s},       {u"PACKED"_s, u"order_status_packed"_s},
        {u"SHIPPED"_s, u"order_status_shipped"_s},     {u"FINISH"_s, u"order_status_finish"_s},
        {u"CANCELLED"_s, u"order_status_cancelled"_s}, {u"RETURNED"_s, u"order_status_returned"_s}};
    return ids.value(code);
}

// Orange is the fallback, so orders still under way and unknown codes share it.
Tone statusTone(const QString& code) {
    if (code == order_status::kFinish)
        return Tone::green;
    if (code == order_status::kCancelled || code == order_status::kReturned)
        return Tone::red;
    return Tone::orange;
}

QVariantMap Card::toMap() const {
    return {{u"number"_s, number},
            {u"image"_s, image},
            {u"status"_s, status},
            {u"date"_s, date},
            {u"total"_s, total},
            {u"payment"_s, payment},
            {u"courier"_s, courier},
            {u"tracking"_s, tracking},
            {u"trackingLink"_s, trackingLink},
            {u"trackingNotice"_s, trackingNotice}};
}

Card card(const AppLocalizations& texts, const OrderEntity& order, const Zone& zone) {
    Card out;
    out.number = orDash(order.orderId);
    out.image = order.orderImgUrl.value_or(QString());
    // This stays the raw status code, or a dash; its label and colour are looked up from the code
    // separately.
    out.status = orDash(order.orderStatus);
    out.date =
        StringExtension::convertSimpleDateWithTime(order.transactionDate, zone).value_or(u"-"_s);
    out.total = rupiahOr(order.grandTotal, u"-"_s);
    out.payment = orDash(order.paymentMethod);
    out.courier = orDash(order.shippingCarrierOrder);
    out.tracking = orDash(order.trackingNumber);
    // A link needs both a number and a supported channel, so a number from Lazada is shown as
    // plain text.
    out.trackingLink = order.trackingNumber && !order.trackingNumber->isEmpty() &&
                       supportsTracking(order.channelId);
    out.trackingNotice = trackingNotice(texts, order.channelId);
    return out;
}

Totals totals(const OrderEntity& order) {
    // Without a grand total everything stays at its default, even if an original price is present.
    if (!order.grandTotal)
        return {};
    return {true, rupiah(*order.grandTotal),
            struckTotal(order.grandTotal, order.originalPriceTotal)};
}

QString shownNumber(const OrderEntity& order) {
    // An absent flag counts as false. The number chosen is not replaced by the other one when it
    // is missing; the result is then empty.
    return (order.isOriginalTokopedia.value_or(false) ? order.orderIdOmni : order.orderId)
        .value_or(QString());
}

QVariantMap Info::toMap() const {
    return {{u"number"_s, number},       {u"date"_s, date},         {u"quantity"_s, quantity},
            {u"total"_s, total},         {u"struck"_s, struck},     {u"payment"_s, payment},
            {u"courier"_s, courier},     {u"tracking"_s, tracking}, {u"note"_s, note},
            {u"cancelled"_s, cancelled}, {u"image"_s, image}};
}

Info info(const OrderDetailEntity& detail, const Zone& zone) {
    Info out;
    out.number = (detail.isOriginalTokopedia.value_or(false) ? detail.orderIdOmni : detail.orderId)
                     .value_or(QString());
    out.date =
        StringExtension::convertSimpleDateWithTime(detail.transactionDate, zone).value_or(u"-"_s);
    // The quantity's placeholder has spaces around the dash, unlike the other fields.
    out.quantity = detail.totalQty ? QString::number(*detail.totalQty) : u" - "_s;
    // An absent total is left empty here, where the card shows a dash.
    out.total = rupiahOr(detail.grandTotal, QString());
    out.struck = struckTotal(detail.grandTotal, detail.originalPriceTotal);
    out.payment = orDash(detail.paymentMethod);
    out.courier = orDash(detail.shippingCarrierOrder);
    out.tracking = orDash(detail.trackingNumber);
    out.note = orDash(detail.note);
    // Decided by the current step alone; a detail without one is not shown as cancelled.
    out.cancelled =
        detail.currentStep && detail.currentStep->orderStatus == order_status::kCancelled;
    // Only the first item is considered: if it has no thumbnail the image stays empty, even when
    // later items have one.
    if (detail.items && !detail.items->isEmpty())
        out.image = detail.items->first().thumbnail.value_or(QString());
    return out;
}

// Keeps the steps in the order they were sent. Times are converted to `zone` when one is given and
// to local time otherwise; a step without a date has an empty time.
QVariantList historySteps(const OrderDetailEntity& detail, const Zone& zone) {
    const QList<OrderHistoryEntity> steps =
        detail.orderHistory.value_or(QList<OrderHistoryEntity>());
    QVariantList out;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const OrderHistoryEntity& step = steps.at(i);
        QString time;
        if (step.createdDate) {
            const QDateTime shown =
                zone ? step.createdDate->toTimeZone(*zone) : step.createdDate->toLocalTime();
            time = shown.toString(u"dd-MM-yyyy HH:mm"_s);
        }
        out.append(QVariantMap{{u"labelId"_s, statusTextId(step.status.value_or(QString()))},
                               {u"icon"_s, step.getStepIcon()},
                               {u"reached"_s, step.done},
                               {u"time"_s, time},
                               {u"name"_s, step.createdBy.value_or(QString())},
                               {u"last"_s, i == steps.size() - 1}});
    }
    return out;
}

QVariantList itemRows(const OrderDetailEntity& detail) {
    QVariantList out;
    for (const OrderItemEntity& item : detail.items.value_or(QList<OrderItemEntity>())) {
        // The item code is added only when there is one: "Kaos" with code "K-01" becomes "Kaos -
        // K-01".
        QString name = item.itemName.value_or(QString());
        if (item.itemCode && !item.itemCode->isEmpty())
            name += u" - "_s + *item.itemCode;
        // An absent quantity is shown as 0, while absent amounts are shown as a dash.
        out.append(QVariantMap{{u"thumbnail"_s, item.thumbnail.value_or(QString())},
                               {u"name"_s, name},
                               {u"variant"_s, item.variation.value_or(QString())},
                               {u"quantity"_s, QString::number(item.qtyInBase.value_or(0))},
                               {u"price"_s, rupiahOr(item.price, u"-"_s)},
                               {u"discount"_s, rupiahOr(item.discount, u"-"_s)},
                               {u"total"_s, rupiahOr(item.amount, u"-"_s)}});
    }
    return out;
}

QVariantMap TrackingRow::toMap() const {
    return {{u"header"_s, header},
            {u"time"_s, time},
            {u"status"_s, status ? QVariant(*status) : QVariant::fromValue(nullptr)},
            {u"description"_s, description},
            {u"lastOfDay"_s, lastOfDay}};
}

// Groups events by day in a single pass, comparing each with the one before; it does not sort.
// Events on 3 March, 3 March and 2 March put headers on the first and third rows and mark the
// second and third as last of their day. A day that returns after another one gets a new header.
QList<TrackingRow> trackingRows(const QList<TrackingInfoEntity>& events,
                                const QString& unknownDay) {
    QList<TrackingRow> rows;
    // Runs parallel to `rows`, one day for each, so the last entry is the previous event's day.
    QList<QDate> days;
    for (const TrackingInfoEntity& event : events) {
        const std::optional<QDateTime> shown =
            event.updateTime ? wib_time::read(*event.updateTime) : std::nullopt;
        // An unreadable or absent time has no day: such events share the unknown day.
        const QDate day = shown ? shown->date() : QDate();
        TrackingRow row;
        if (days.isEmpty() || days.last() != day)
            row.header = shown ? dayHeader(*shown) : unknownDay;
        if (event.updateTime)
            row.time = wib_time::clock(*event.updateTime);
        row.status = event.logisticsStatus;
        row.description = event.description.value_or(QString());
        // The previous row can be judged only now that the next day is known. This must come
        // before the appends below, or `rows.last()` and `days.last()` would be the current event
        // and the comparison would always find the same day.
        if (!rows.isEmpty())
            rows.last().lastOfDay = days.last() != day;
        rows.append(row);
        days.append(day);
    }
    // The final row has no successor to close its day, so it is marked here.
    if (!rows.isEmpty())
        rows.last().lastOfDay = true;
    return rows;
}

QString failureText(const AppLocalizations& texts, const QString& message) {
    // Only this exact message is translated; others are shown as they came.
    return message == "data_not_found"_L1 ? texts.text("commerce_order_not_found") : message;
}

} // namespace order_view
