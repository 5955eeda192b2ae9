#include "cubits/buyers/buyers_list_rules.h"

#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/message/message_entity.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <vector>

namespace buyers_rules {

qint64 sendTimeOf(const ConversationEntity& row) {
    if (!row.sendDate || row.sendDate->isEmpty())
        return 0;
    const QDateTime date = QDateTime::fromString(*row.sendDate, Qt::ISODateWithMs);
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

namespace {

template <typename T>
void takeIfPresent(std::optional<T>& field, const std::optional<T>& incoming) {
    if (incoming)
        field = incoming;
}

} // namespace

int indexOfBuyer(const RowList<ConversationEntity>& rows, qint64 buyerId) {
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].buyerId == buyerId)
            return static_cast<int>(i);
    return -1;
}

int indexOfBuyerInStore(const RowList<ConversationEntity>& rows, std::optional<qint64> buyerId,
                        std::optional<qint64> storeId) {
    if (!buyerId)
        return -1;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].buyerId == *buyerId && rows[i].storeId == storeId)
            return static_cast<int>(i);
    return -1;
}

void mergePage(RowList<ConversationEntity>& rows, const QList<ConversationEntity>& page) {
    QHash<qint64, qsizetype> held;
    held.reserve(rows.size() + page.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        held.insert(rows[i].buyerId, i);
    QSet<qint64> taken;
    QList<qsizetype> superseded;
    for (const ConversationEntity& row : page) {
        // A row without a real buyer id is nobody's conversation.
        if (row.buyerId <= 0 || taken.contains(row.buyerId))
            continue;
        taken.insert(row.buyerId);
        const auto at = held.constFind(row.buyerId);
        if (at == held.cend()) {
            rows.append(row);
            continue;
        }
        const ConversationEntity& mine = rows.at(*at);
        // A reply written here and not yet stamped stays unless the page has something newer.
        const bool mineNewer = sendTimeOf(mine) > sendTimeOf(row) ||
                               (mine.localSendDate && sendTimeOf(mine) >= sendTimeOf(row));
        if (mineNewer) {
            // The page was built before the held row's last message: both have news.
            ConversationEntity merged = mergeRealtime(row, mine, true);
            merged.unreadMessageCount =
                std::max(row.unreadMessageCount.value_or(0), mine.unreadMessageCount.value_or(0));
            rows.replace(*at, std::move(merged));
            continue;
        }
        superseded.append(*at);
        rows.append(row);
    }
    std::sort(superseded.begin(), superseded.end(), std::greater<qsizetype>());
    for (qsizetype index : superseded)
        rows.removeAt(index);
}

void sortBySendDate(RowList<ConversationEntity>& rows) {
    RowList<ConversationEntity> stamped;
    stamped.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!rows.at(i).localSendDate)
            stamped.appendShared(rows, i);
    // Each date is read once, not once per comparison.
    stamped.stableSortByKey(sendTimeOf, std::greater<qint64>());
    if (stamped.size() == rows.size()) {
        rows = std::move(stamped);
        return;
    }
    // A row whose time was written here keeps the place it took when it arrived.
    RowList<ConversationEntity> sorted;
    sorted.reserve(rows.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).localSendDate)
            sorted.appendShared(rows, i);
        else
            sorted.appendShared(stamped, next++);
    }
    rows = std::move(sorted);
}

bool isLate(const ConversationEntity& row, const ConversationEntity& event) {
    const qint64 eventTime = sendTimeOf(event);
    return eventTime != 0 && eventTime < sendTimeOf(row);
}

ConversationEntity mergeRealtime(const ConversationEntity& row, const ConversationEntity& event,
                                 bool isActive) {
    ConversationEntity next = row;
    if (event.agentId && event.agentId != row.agentId && !event.agentName)
        next.agentName.reset();
    if (event.groupId && event.groupId != row.groupId && !event.groupName)
        next.groupName.reset();
    takeIfPresent(next.buyerName, event.buyerName);
    takeIfPresent(next.thumbnail, event.thumbnail);
    takeIfPresent(next.storeName, event.storeName);
    takeIfPresent(next.channelId, event.channelId);
    takeIfPresent(next.channelName, event.channelName);
    // An event older than the row's last message (events can arrive out of order) leaves
    // the last message as it is. The row's server time is the one it is ranked against; while
    // the row shows a reply written here, only an own message that is not that reply leaves
    // it shown: a buyer's message takes the row, whatever this computer's clock says.
    const bool older = isLate(row, event);
    const bool otherOwnMessage = row.localSendDate && !event.localSendDate &&
                                 !event.isOpposite.value_or(false) &&
                                 event.lastMessage != row.lastMessage;
    const bool takesMessage = !older && !otherOwnMessage;
    if (!older)
        takeIfPresent(next.sendDate, event.sendDate);
    if (takesMessage) {
        takeIfPresent(next.lastMessage, event.lastMessage);
        next.localSendDate = event.localSendDate;
        // An event is the server's word on its message; a held row merged over an older page
        // keeps its own doubt.
        next.lastReplyOutcomeUnknown = event.lastReplyOutcomeUnknown;
    }
    takeIfPresent(next.tag, event.tag);
    takeIfPresent(next.channelThumb, event.channelThumb);
    takeIfPresent(next.agentId, event.agentId);
    takeIfPresent(next.agentName, event.agentName);
    takeIfPresent(next.groupId, event.groupId);
    takeIfPresent(next.groupName, event.groupName);
    if (takesMessage)
        takeIfPresent(next.attachmentType, event.attachmentType);
    takeIfPresent(next.iconMp, event.iconMp);
    takeIfPresent(next.storeId, event.storeId);
    if (takesMessage) {
        takeIfPresent(next.isDelivered, event.isDelivered);
        takeIfPresent(next.isOpposite, event.isOpposite);
        takeIfPresent(next.isUnReply, event.isUnReply);
        takeIfPresent(next.isAutoReply, event.isAutoReply);
    }
    takeIfPresent(next.tagBuyer, event.tagBuyer);
    takeIfPresent(next.sentiment, event.sentiment);
    takeIfPresent(next.sentimentDescription, event.sentimentDescription);
    takeIfPresent(next.isClosed, event.isClosed);
    takeIfPresent(next.closedBy, event.closedBy);
    takeIfPresent(next.closedAt, event.closedAt);
    takeIfPresent(next.needHumanIntervention, event.needHumanIntervention);
    takeIfPresent(next.isAiReply, event.isAiReply);
    takeIfPresent(next.isNeedUpdate, event.isNeedUpdate);
    const bool fromBuyer = event.isOpposite.value_or(false);
    if (fromBuyer && next.isClosed.value_or(false)) {
        next.isClosed = false;
        next.closedBy.reset();
        next.closedAt.reset();
    }
    if (!isActive && fromBuyer)
        next.unreadMessageCount = row.unreadMessageCount.value_or(0) + 1;
    else
        next.unreadMessageCount =
            row.unreadMessageCount ? row.unreadMessageCount : event.unreadMessageCount;
    next.profileColor = row.profileColor;
    return next;
}

bool leavesListAfterReading(const ConversationParam& param, const ConversationEntity& previous) {
    bool leaves = false;
    const bool closed = previous.isClosed.value_or(false);
    if (param.status == QStringLiteral("unread"))
        leaves = true;
    else if (param.status == QStringLiteral("closed"))
        leaves = !closed;
    else if (param.status == QStringLiteral("opened"))
        leaves = closed;
    if (param.sentiment == QStringLiteral("negative") &&
        previous.sentiment != QStringLiteral("negative"))
        leaves = true;
    return leaves;
}

bool awaitsReplyOutcome(const ConversationEntity& row) {
    return !row.isOpposite.value_or(false) && row.lastReplyOutcomeUnknown;
}

bool isSellerReply(const MessageEntity& message) {
    return !message.isOpposite.value_or(false) && !message.isAutoReply.value_or(false);
}

std::optional<qint64> attachmentTypeOf(const MessageEntity& message) {
    if (!message.extraInfo)
        return std::nullopt;
    const QJsonValue value = message.extraInfo->value(QStringLiteral("attachment_type"));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || number != static_cast<double>(static_cast<qint64>(number)))
        throw JsonTypeError(QStringLiteral("attachment_type"), QStringLiteral("int"));
    return static_cast<qint64>(number);
}

bool isWrittenHere(const MessageEntity& message) {
    return message.messageId == 0 && !message.isOpposite.value_or(false);
}

ConversationEntity withSendTimeOf(const ConversationEntity& row, const MessageEntity& message) {
    ConversationEntity next = row;
    if (isWrittenHere(message)) {
        next.localSendDate = sendDateOf(message);
    } else {
        next.sendDate = sendDateOf(message);
        next.localSendDate.reset();
    }
    return next;
}

std::optional<ConversationEntity> withConfirmedReply(const ConversationEntity& row,
                                                     const MessageEntity& reply) {
    if (reply.sendDate.isEmpty() || isWrittenHere(reply))
        return std::nullopt;
    // Something newer than the reply took the row meanwhile. While the row shows a reply written
    // here nothing did (whatever took the row would show instead): the server's time for the
    // reply stands, even when the server wrote a later time on what came before it.
    ConversationEntity stamped;
    stamped.sendDate = reply.sendDate;
    if (!row.localSendDate && isLate(row, stamped))
        return std::nullopt;
    // The row shows a later reply still waiting (both times are this computer's): only the
    // server's time moves on.
    const QDateTime shown =
        QDateTime::fromString(row.localSendDate.value_or(QString()), Qt::ISODateWithMs);
    const QDateTime written =
        QDateTime::fromString(reply.createdAt.value_or(QString()), Qt::ISODateWithMs);
    const bool laterReplyShown = shown.isValid() && written.isValid()
                                     ? shown > written
                                     : row.localSendDate && row.lastMessage != reply.content;
    if (laterReplyShown) {
        ConversationEntity next = row;
        next.sendDate = reply.sendDate;
        return next;
    }
    return withSendTimeOf(withLastMessage(row, reply), reply);
}

QString sendDateOf(const MessageEntity& message) {
    if (!message.sendDate.isEmpty())
        return message.sendDate;
    if (message.createdAt && !message.createdAt->isEmpty())
        return *message.createdAt;
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

ConversationEntity withLastMessage(const ConversationEntity& row, const MessageEntity& message) {
    ConversationEntity next = row;
    next.lastReplyOutcomeUnknown = false;
    if (isSellerReply(message) && !message.logMessage)
        next.isUnReply = false;
    else if (message.isOpposite.value_or(false))
        next.isUnReply = true;
    takeIfPresent(next.isDelivered, message.isDelivered);
    takeIfPresent(next.isOpposite, message.isOpposite);
    takeIfPresent(next.isNeedUpdate, message.isNeedUpdate);
    takeIfPresent(next.lastMessage, message.content);
    // The row shows the last message's own attachment, or none: a text after an order card
    // is no card.
    next.attachmentType = attachmentTypeOf(message);
    return next;
}

ConversationEntity withMessageSignals(const ConversationEntity& row, const MessageEntity& message) {
    ConversationEntity next = row;
    if (message.sentiment != row.sentiment) {
        takeIfPresent(next.sentiment, message.sentiment);
        takeIfPresent(next.sentimentDescription, message.sentimentDescription);
    }
    if (message.isOpposite.value_or(false) && row.isClosed.value_or(false))
        next.isClosed = false;
    takeIfPresent(next.needHumanIntervention, message.needHumanIntervention);
    return next;
}

} // namespace buyers_rules
