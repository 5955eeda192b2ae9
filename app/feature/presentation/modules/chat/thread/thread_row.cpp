/*
 * Turns messages into the rows the thread's delegates draw. A first pass matches each message to
 * its previous row by key, keeping that row when the message is equal and otherwise making a new
 * one from the decisions in thread_rules. A second pass sets the day titles, since a title depends
 * on the next older message and needs the days of both. The result has one row per message, in the
 * order given.
 */
#include "thread/thread_row.h"

#include "thread/thread_rules.h"

namespace {

// Maps the values by name, so the order of the two enums need not agree here, unlike the casts in
// rowOf.
int threadDayLabel(const QDate& day, const QDate& today) {
    switch (thread_rules::dayLabel(day, today)) {
    case thread_rules::DayLabel::today:
        return ThreadRow::todayLabel;
    case thread_rules::DayLabel::yesterday:
        return ThreadRow::yesterdayLabel;
    case thread_rules::DayLabel::date:
        break;
    }
    return ThreadRow::dayDateLabel;
}

// A message's row, all but its day title (which depends on its neighbours).
ThreadRow rowOf(const MessageEntity& message, const QDate& today, const thread_rules::Zone& zone) {
    using namespace thread_rules;
    // showDayTitle stays false here; rebuild sets it once the neighbours' days are known.
    ThreadRow row;
    row.key = ThreadRow::keyOf(message);
    row.message = message;
    row.messageId = message.messageId.value_or(-1);
    row.content = message.content.value_or(QString());
    // The casts for bubble, status and sender title need the enums of ThreadRow and thread_rules
    // to keep the same order: opposite, warning and user are 0, 1 and 2 in both. A value inserted
    // in one alone would show the wrong kind.
    row.bubble = static_cast<int>(bubbleOf(message));
    const bool fromBuyer = row.bubble == ThreadRow::opposite;
    // A buyer's message is placed by its creation day although its time text is the receive time;
    // an own message takes day and time from the same moment.
    row.day = dayOf(fromBuyer ? message.createdAt : writtenAtOf(message), zone);
    row.dayDate = dayTitleDate(row.day);
    row.dayLabel = threadDayLabel(row.day, today);
    row.isSticker = message.isSticker();
    row.hasAttachment = message.isHaveAttachment();
    row.attachment = AttachmentContent::of(message);
    const MessageAttachmentEnum kind = message.getTypeMessage();
    row.faqNotice =
        kind == MessageAttachmentEnum::faq && message.imagePath.value_or(QString()).isEmpty();
    row.imageOnly = kind == MessageAttachmentEnum::image && row.content.isEmpty();
    row.sellerCenter = message.isSellerCenter.value_or(false);
    if (fromBuyer) {
        row.timeText = timeOf(message.receivedDate, zone);
        row.contentOnLeft = buyerContentOnLeft(message, zone);
    } else {
        row.timeText = timeOf(writtenAtOf(message), zone);
    }
    row.status = static_cast<int>(statusOf(message));
    const StatusIcon icon = statusIconOf(message);
    row.statusIcon = icon.asset;
    row.statusIconWidth = icon.width;
    row.statusIconHeight = icon.height;
    row.senderTitle = static_cast<int>(senderTitleOf(message));
    row.senderName = shortSenderName(message.senderName);
    row.failed = isFailed(message);
    row.outcomeUnknown = isOutcomeUnknown(message);
    row.undelivered = isUndelivered(message);
    row.busy = isBusy(message);
    row.canEdit = thread_rules::canEdit(message);
    // Just one of the two failure fields is filled: a known code gives a text id, other text is
    // passed on as it came, and no log message leaves both empty.
    if (const char* id = thread_rules::failureTextId(message.logMessage))
        row.failureTextId = QString::fromLatin1(id);
    else
        row.failureText = message.logMessage.value_or(QString());
    row.warningReason = message.humanInterventionReason.value_or(QStringLiteral("-"));
    return row;
}

} // namespace

// The key ties a message to its row across rebuilds. A buyer's message with id 42 gets "id:42"; an
// own message created at T for store 7 gets "at:T:7", whatever its id.
QString ThreadRow::keyOf(const MessageEntity& message) {
    // A reply keeps its creation time from the optimistic row to the confirmed one, while its
    // id changes from 0 to the server's.
    const qint64 id = message.messageId.value_or(0);
    if (id > 0 && message.isOpposite.value_or(false))
        return QStringLiteral("id:%1").arg(id);
    if (message.createdAt && !message.createdAt->isEmpty() && !message.isOpposite.value_or(false))
        return QStringLiteral("at:") + *message.createdAt + QLatin1Char(':') +
               QString::number(message.storeId.value_or(0));
    // Own messages without a creation time and buyer messages without a positive id end here. A
    // missing id counts as 0, so such rows can share "id:0".
    return QStringLiteral("id:%1").arg(id);
}

// With no previous rows nothing can be kept, so each row is made anew.
QList<ThreadRow> ThreadRow::build(const QList<MessageEntity>& messages, const QDate& today,
                                  const std::optional<QTimeZone>& zone) {
    return rebuild(messages, today, RowList<ThreadRow>(), zone).toList();
}

// A kept row keeps the day and times it was built with, so the previous rows must come from the
// same zone.
RowList<ThreadRow> ThreadRow::rebuild(const QList<MessageEntity>& messages, const QDate& today,
                                      const RowList<ThreadRow>& previous,
                                      const std::optional<QTimeZone>& wanted) {
    // The system's zone looked up once for the whole list: each conversion to local time
    // reads the zone file again, and a long thread converts thousands of dates.
    const thread_rules::Zone zone =
        wanted ? wanted : thread_rules::Zone(QTimeZone::systemTimeZone());
    QHash<QString, qsizetype> previousOfKey;
    previousOfKey.reserve(previous.size());
    // Walking backwards lets the lowest index win when a key occurs twice, as a later insert
    // replaces the earlier one.
    for (qsizetype i = previous.size() - 1; i >= 0; --i)
        previousOfKey.insert(previous.at(i).key, i);

    // Each message's unchanged previous row, or a new row.
    std::vector<qsizetype> kept(static_cast<size_t>(messages.size()), -1);
    // For each index either kept holds a previous index or made holds a row, never neither. dayAt
    // relies on this when it reads made without a check.
    QList<std::optional<ThreadRow>> made(messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const MessageEntity& message = messages.at(i);
        const auto found = previousOfKey.constFind(keyOf(message));
        // The key alone is not enough: an edited or confirmed message keeps its key but needs a
        // new row, so the whole message is compared.
        if (found != previousOfKey.cend() && previous.at(*found).message == message)
            kept[static_cast<size_t>(i)] = *found;
        else
            made[i] = rowOf(message, today, zone);
    }
    const auto dayAt = [&](qsizetype i) {
        const qsizetype old = kept[static_cast<size_t>(i)];
        return old >= 0 ? previous.at(old).day : made.at(i)->day;
    };

    // A day title above the oldest message and above the first message of each day.
    RowList<ThreadRow> rows;
    rows.reserve(messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // Index i + 1 is the next older message. With days Tuesday, Tuesday, Monday at indexes 0
        // to 2, the titles go to 1 and 2. The last index is tested first, which keeps dayAt inside
        // the list.
        const bool title = i + 1 == messages.size() || dayAt(i + 1) != dayAt(i);
        const qsizetype old = kept[static_cast<size_t>(i)];
        if (old >= 0) {
            const ThreadRow& before = previous.at(old);
            // The label is worked out again because today moves on: after midnight an unchanged
            // message goes from "today" to "yesterday". Its row is then copied and relabelled
            // without reading its dates again.
            const int label = threadDayLabel(before.day, today);
            if (before.showDayTitle == title && before.dayLabel == label) {
                rows.appendShared(previous, old);
                continue;
            }
            made[i] = before;
            made[i]->dayLabel = label;
        }
        made[i]->showDayTitle = title;
        // Moving the row out is fine as later turns look only at their own index and the next one,
        // not back.
        rows.append(std::move(*made[i]));
    }
    return rows;
}
