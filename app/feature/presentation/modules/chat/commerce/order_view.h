#pragma once

#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_entity.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <QVariantMap>
#include <optional>

class AppLocalizations;

// What the order panel, the order detail and the tracking show of an order, apart from any
// screen. Dates are shown in the machine's local time unless a zone is given.
namespace order_view {

using Zone = std::optional<QTimeZone>;

// Marketplaces whose orders can be tracked from the card.
bool supportsTracking(std::optional<qint64> channelId);
// The hover text of a card's tracking number: empty for the tracked marketplaces, otherwise
// the notice naming the marketplace (nothing after the blank for an unknown one).
QString trackingNotice(const AppLocalizations& texts, std::optional<qint64> channelId);

// Rupiah of a whole amount.
QString rupiah(qint64 amount);

// The pill of an order status: the label's text id (empty for an unknown code) and its tone.
enum class Tone { orange, green, red };
QString statusTextId(const QString& code);
Tone statusTone(const QString& code);

// One card of the order list.
struct Card {
    QString number;
    QString image;
    QString status;
    QString date;
    QString total;
    QString payment;
    QString courier;
    QString tracking;
    // The tracking number opens the tracking.
    bool trackingLink = false;
    QString trackingNotice;

    QVariantMap toMap() const;
};
Card card(const AppLocalizations& texts, const OrderEntity& order, const Zone& zone = {});

// The totals line of a staged order and of the asked-about order: the grand total, and the
// total before discounts only when it is higher.
struct Totals {
    bool hasTotal = false;
    QString total;
    QString struck;
};
Totals totals(const OrderEntity& order);
// The number the asked-about order shows: Tokopedia's own orders go by their omni number.
QString shownNumber(const OrderEntity& order);

// The info block of the detail.
struct Info {
    QString number;
    QString date;
    QString quantity;
    QString total;
    QString struck;
    QString payment;
    QString courier;
    QString tracking;
    QString note;
    bool cancelled = false;
    // The first item's picture, or empty for the app's own logo.
    QString image;

    QVariantMap toMap() const;
};
Info info(const OrderDetailEntity& detail, const Zone& zone = {});

// The status history strip, one step per entry of the prepared history.
QVariantList historySteps(const OrderDetailEntity& detail, const Zone& zone = {});
// The item table's rows.
QVariantList itemRows(const OrderDetailEntity& detail);

// One event of the tracking, with the day header above it when its day differs from the
// event before. Days and times are WIB, as the times' label says (wib_time); an event whose time
// cannot be read goes under `unknownDay`.
struct TrackingRow {
    QString header;
    QString time;
    std::optional<QString> status;
    QString description;
    bool lastOfDay = false;

    bool operator==(const TrackingRow&) const = default;
    QVariantMap toMap() const;
};
QList<TrackingRow> trackingRows(const QList<TrackingInfoEntity>& events, const QString& unknownDay);

// The failure text the detail and the tracking show.
QString failureText(const AppLocalizations& texts, const QString& message);

} // namespace order_view
