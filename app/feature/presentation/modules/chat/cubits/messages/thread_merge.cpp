#include "cubits/messages/thread_merge.h"

#include "cubits/message/edited_reply.h"
#include "cubits/message/reply_failure_code.h"

#include <QSet>
#include <algorithm>
#include <numeric>

namespace thread_merge {

namespace {

bool isOwn(const MessageEntity& row) {
    return !row.isOpposite.value_or(false);
}

bool sameBuyer(const MessageEntity& a, const MessageEntity& b) {
    return !a.buyerId || !b.buyerId || *a.buyerId == *b.buyerId;
}

// The time a row is ranked by. A row with a server id has the server's send time (an own reply
// takes it when confirmed; its created-at stays the one written here); a row without one has
// only this computer's.
QDateTime serverTimeOf(const MessageEntity& row) {
    if (!isUnconfirmed(row)) {
        const QDateTime sent = timeOf(row.sendDate);
        if (sent.isValid())
            return sent;
    }
    return timeOf(row.createdAt ? row.createdAt : std::optional(row.sendDate));
}

// Whether the server may hold an unconfirmed row: one being sent, cut off, or whose answer was
// lost. A reply the service refused was not stored, so no server row confirms it.
bool mayBeStored(const MessageEntity& row) {
    return row.isSendMessage != MessageEntity::failed ||
           row.logMessage == replyOutcomeUnknownCode();
}

// A map value as text, so that 4 and "4" name the same thing.
QString textOf(const QJsonValue& value) {
    if (value.isDouble() && value.toDouble() == double(value.toInteger()))
        return QString::number(value.toInteger());
    return value.toVariant().toString();
}

// The keys that name what an attachment of this kind shows.
QList<QLatin1StringView> namingKeys(MessageAttachmentEnum kind) {
    using namespace Qt::Literals::StringLiterals;
    switch (kind) {
    case MessageAttachmentEnum::file:
    case MessageAttachmentEnum::image:
        return {"image_url"_L1, "img_url"_L1};
    case MessageAttachmentEnum::product:
        return {"product_id"_L1};
    case MessageAttachmentEnum::order:
        return {"order_id"_L1};
    case MessageAttachmentEnum::voucher:
        return {"voucher_id"_L1, "voucher_code"_L1};
    case MessageAttachmentEnum::sticker:
        return {"sticker_id"_L1, "sticker_url"_L1};
    case MessageAttachmentEnum::video:
        return {"video_url"_L1};
    default:
        return {};
    }
}

// What a row carries besides its text: the attachment's kind and the order, product, voucher,
// sticker or address it names. A picture picked here names the address its upload gave; before
// that upload ended it names nothing, and nothing on the server can be its copy.
std::optional<QStringList> carried(const MessageEntity& row) {
    const QJsonObject map = row.extraInfo.value_or(QJsonObject());
    if (!row.imagePath.value_or(QString()).isEmpty() &&
        textOf(map.value(QLatin1StringView("image_url"))).isEmpty())
        return std::nullopt;
    const MessageAttachmentEnum kind = row.getTypeMessage();
    QStringList out{QString::number(int(kind))};
    for (const QLatin1StringView key : namingKeys(kind))
        out.append(textOf(map.value(key)));
    return out;
}

bool carriesTheSame(const MessageEntity& copy, const MessageEntity& row) {
    const std::optional<QStringList> ours = carried(row);
    return ours && ours == carried(copy);
}

// The same reply as written here: own, same buyer and text, the same created-at.
bool isSameReply(const MessageEntity& row, const MessageEntity& reply) {
    return isOwn(row) && isOwn(reply) && sameBuyer(row, reply) && row.content == reply.content &&
           reply.createdAt && !reply.createdAt->isEmpty() && row.createdAt == reply.createdAt;
}

// Of two unconfirmed rows a server copy can belong to, whether `a` goes first: one being
// sent before a failed one, then the older.
bool claimsFirst(const MessageEntity& a, const MessageEntity& b) {
    const bool aSending = a.isSendMessage == MessageEntity::sending;
    const bool bSending = b.isSendMessage == MessageEntity::sending;
    if (aSending != bSending)
        return aSending;
    const QDateTime aAt = timeOf(a.createdAt);
    const QDateTime bAt = timeOf(b.createdAt);
    return aAt.isValid() && (!bAt.isValid() || aAt < bAt);
}

// How finely times are compared. A row arriving from the server stands among the server's rows
// by the second (its precision: an own confirmed reply carries the client's milliseconds), then
// by id. A row written here stands among them by its own time in full: it was written after the
// rows it follows.
enum class Precision { wholeSecond, asWritten };

struct Place {
    QDateTime at;
    qint64 id = 0;
};

Place placeOf(const MessageEntity& row, Precision precision) {
    QDateTime at = serverTimeOf(row);
    if (precision == Precision::wholeSecond && at.isValid())
        at = at.addMSecs(-at.time().msec());
    return {at, row.messageId.value_or(0)};
}

// Whether `a` stands above `b` as the server's pages order a thread: sent later, or at the same
// moment with the higher id.
bool isNewer(const Place& a, const Place& b) {
    return a.at > b.at || (a.at == b.at && a.id > b.id);
}

// Each of `placed` (all with a time) stands above the first of `rows` older than it; `rows`
// keep their order, and a row without a time is passed over. Each time is read once, and only
// until the last of `placed` has its place: a thread holds thousands of rows, which are also
// left where they are rather than copied into a new list.
QList<MessageEntity> placedByTime(QList<MessageEntity> rows, QList<MessageEntity> placed,
                                  Precision precision) {
    QList<Place> places;
    for (const MessageEntity& row : placed)
        places.append(placeOf(row, precision));
    QList<qsizetype> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return isNewer(places[a], places[b]); });
    // The row each goes above, newest first; rows.size() for the oldest end.
    QList<qsizetype> above;
    above.reserve(order.size());
    for (qsizetype i = 0; i < rows.size() && above.size() < order.size(); ++i) {
        const Place place = placeOf(rows.at(i), precision);
        while (place.at.isValid() && above.size() < order.size() &&
               isNewer(places[order[above.size()]], place))
            above.append(i);
    }
    while (above.size() < order.size())
        above.append(rows.size());
    // From the oldest end up, so that the indexes still to come stay right.
    for (qsizetype k = order.size() - 1; k >= 0; --k)
        rows.insert(above[k], std::move(placed[order[k]]));
    return rows;
}

} // namespace

QDateTime timeOf(const std::optional<QString>& text) {
    return text ? QDateTime::fromString(*text, Qt::ISODateWithMs) : QDateTime();
}

bool isUnconfirmed(const MessageEntity& row) {
    return row.messageId.value_or(0) == 0;
}

bool isServerCopyOf(const MessageEntity& copy, const MessageEntity& row) {
    if (isUnconfirmed(copy) || !isUnconfirmed(row) || !isOwn(copy) || !isOwn(row) ||
        !sameBuyer(copy, row) || !mayBeStored(row) || copy.content != row.content ||
        !carriesTheSame(copy, row))
        return false;
    // Sent after the newest message its thread held: any later own copy, never an earlier one.
    // The record of an edit may also be the message it edits, changed in place.
    if (const std::optional<qint64> after = edited_reply::earliestSentAfterId(row))
        return *copy.messageId > *after;
    const QDateTime start = timeOf(row.createdAt);
    const QDateTime at = serverTimeOf(copy);
    if (!start.isValid() || !at.isValid())
        return true;
    return at >= start.addSecs(-std::chrono::seconds(clockSkew).count()) &&
           at <= start.addSecs(std::chrono::seconds(sendWindow).count());
}

qsizetype indexOfSame(const QList<MessageEntity>& rows, const MessageEntity& incoming) {
    const qint64 id = incoming.messageId.value_or(0);
    if (id != 0) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].messageId.value_or(0) == id)
                return i;
    } else {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (isSameReply(rows[i], incoming))
                return i;
        return -1;
    }
    qsizetype best = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (isServerCopyOf(incoming, rows[i]) && (best < 0 || claimsFirst(rows[i], rows[best])))
            best = i;
    }
    return best;
}

QList<MessageEntity> withPage(QList<MessageEntity> rows, const QList<MessageEntity>& page) {
    QList<bool> placed(page.size(), false);
    // Oldest first, so the oldest copy confirms the oldest reply.
    for (qsizetype i = page.size() - 1; i >= 0; --i) {
        const qsizetype at = indexOfSame(rows, page[i]);
        if (at < 0)
            continue;
        rows[at] = page[i];
        placed[i] = true;
    }
    for (qsizetype i = 0; i < page.size(); ++i)
        if (!placed[i])
            rows.append(page[i]);
    return ordered(std::move(rows));
}

QList<MessageEntity> withStored(QList<MessageEntity> rows, const QList<MessageEntity>& stored) {
    for (const MessageEntity& record : stored)
        if (indexOfSame(rows, record) < 0)
            rows.append(record);
    return ordered(std::move(rows));
}

namespace {

// The index of the first of the server's rows that `place` is newer than (the end when none
// is): a row from the server stands there, as the server's pages order a thread.
qsizetype aboveFirstOlderServerRow(const QList<MessageEntity>& rows, const Place& place) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (isUnconfirmed(rows.at(i)))
            continue;
        const Place other = placeOf(rows.at(i), Precision::wholeSecond);
        if (other.at.isValid() && isNewer(place, other))
            return i;
    }
    return rows.size();
}

} // namespace

QList<MessageEntity> withArrival(QList<MessageEntity> rows, const MessageEntity& arrival) {
    const QDateTime at = serverTimeOf(arrival);
    qsizetype above = 0;
    if (at.isValid()) {
        // Ranked against the server's rows only. A row written here stays where it arrived:
        // this one, arriving later, goes above the rows written here that stand directly on
        // the first server row older than it.
        above = aboveFirstOlderServerRow(rows, placeOf(arrival, Precision::wholeSecond));
        while (above > 0 && isUnconfirmed(rows.at(above - 1)))
            --above;
    }
    rows.insert(above, arrival);
    dropRepeatedIds(rows);
    return rows;
}

QList<MessageEntity> withServerPlace(QList<MessageEntity> rows, qsizetype at) {
    const Place place = placeOf(rows.at(at), Precision::wholeSecond);
    if (!place.at.isValid())
        return rows;
    MessageEntity row = rows.takeAt(at);
    qsizetype above = aboveFirstOlderServerRow(rows, place);
    // Both created-ats are this computer's: the rows written before it stay below it.
    const QDateTime written = timeOf(row.createdAt);
    while (above > 0 && isUnconfirmed(rows.at(above - 1)) && written.isValid() &&
           timeOf(rows.at(above - 1).createdAt) < written)
        --above;
    rows.insert(above, std::move(row));
    return rows;
}

QList<MessageEntity> ordered(QList<MessageEntity> rows) {
    dropRepeatedIds(rows);
    const auto isLocal = [](const MessageEntity& row) {
        return isUnconfirmed(row) && timeOf(row.createdAt).isValid();
    };
    QList<MessageEntity> local;
    for (const MessageEntity& row : std::as_const(rows))
        if (isLocal(row))
            local.append(row);
    if (local.isEmpty())
        return rows;
    rows.removeIf(isLocal);
    return placedByTime(std::move(rows), std::move(local), Precision::asWritten);
}

void dropRepeatedIds(QList<MessageEntity>& rows) {
    QSet<qint64> seen;
    rows.removeIf([&](const MessageEntity& row) {
        const qint64 id = row.messageId.value_or(0);
        if (id == 0)
            return false;
        if (seen.contains(id))
            return true;
        seen.insert(id);
        return false;
    });
}

} // namespace thread_merge
