/*
 * Pure decisions about single messages and about paging, with no state between calls: each result
 * follows from the arguments, apart from the local zone used when none is given. Row building
 * combines them, and some lean on others, such as the status icon on the unknown outcome and the
 * buyer's alignment on the footer length. Where several flags are set, the order of the tests
 * decides which one shows.
 */
#include "thread/thread_rules.h"

#include "core/utils/custom_date_utils.h"
#include "feature/domain/entities/message/message_entity.h"

namespace thread_rules {

namespace {

// "SELLER CENTER - ": the same words in both languages.
constexpr int threadSellerCenterPrefixLength = 16;

} // namespace

QDate dayOf(const std::optional<QString>& createdAt, const Zone& zone) {
    if (!createdAt || createdAt->isEmpty())
        return {};
    const auto moment = CustomDateUtils::parseTolerant(*createdAt, zone);
    return moment ? moment->date() : QDate();
}

QString dayTitleDate(const QDate& day) {
    return day.isValid() ? day.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

DayLabel dayLabel(const QDate& day, const QDate& today) {
    // The validity test matters because two invalid dates compare equal: an unreadable day would
    // otherwise match an invalid today.
    if (day.isValid() && day == today)
        return DayLabel::today;
    if (day.isValid() && day.daysTo(today) == 1)
        return DayLabel::yesterday;
    return DayLabel::date;
}

Bubble bubbleOf(const MessageEntity& message) {
    if (message.isOpposite.value_or(false))
        return Bubble::opposite;
    if (message.needHumanIntervention.value_or(false))
        return Bubble::warning;
    return Bubble::user;
}

QString timeOf(const std::optional<QString>& dateTime, const Zone& zone) {
    if (!dateTime || dateTime->isEmpty())
        return {};
    return CustomDateUtils::parseDateToTime(*dateTime, zone);
}

std::optional<QString> writtenAtOf(const MessageEntity& message) {
    // Both parts are needed: an optimistic reply has id 0, and a held message may come with an
    // empty send date. Either case falls back to the creation time.
    if (message.messageId.value_or(0) > 0 && !message.sendDate.isEmpty())
        return message.sendDate;
    return message.createdAt;
}

// A log message alone is no failure: once delivered, a message that carries one still counts as
// arrived, unless its send state is failed.
bool isFailed(const MessageEntity& message) {
    return message.isSendMessage == MessageEntity::failed ||
           (message.isDelivered != true && message.logMessage.has_value());
}

// Wider than isFailed: each failed message is undelivered too, but one not yet delivered and
// without a log message is undelivered and not failed.
bool isUndelivered(const MessageEntity& message) {
    return message.isDelivered != true || message.isSendMessage == MessageEntity::failed;
}

// Any resend or delete status makes the message busy, whereas statusOf shows progress only for the
// value 0.
bool isBusy(const MessageEntity& message) {
    return message.resendStatus.has_value() || message.deleteStatus.has_value();
}

bool canEdit(const MessageEntity& message) {
    return !message.isAutoReply.value_or(false) && !message.isHaveAttachment();
}

Status statusOf(const MessageEntity& message) {
    // Sending is tested before deleting, so a message with both statuses at 0 shows as sending.
    if (message.isSendMessage == MessageEntity::sending || message.resendStatus == 0)
        return Status::sending;
    if (message.deleteStatus == 0)
        return Status::deleting;
    return Status::shown;
}

bool isOutcomeUnknown(const MessageEntity& message) {
    return message.isSendMessage == MessageEntity::failed &&
           message.logMessage == QLatin1String("outcome_unknown");
}

StatusIcon statusIconOf(const MessageEntity& message) {
    // An unknown outcome is also a failed send, so it must be tested first or the plain failure
    // mark would hide it.
    if (isOutcomeUnknown(message))
        return {QStringLiteral("assets/svg/fe_warning.svg"), 10, 10};
    if (message.isSendMessage == MessageEntity::failed)
        return {QStringLiteral("assets/svg/ic_close_red.svg"), 7, 7};
    // Id 0 marks a reply the server has not confirmed, which gets the other icon even when flagged
    // delivered. A missing id becomes -1 and passes this test.
    if (message.isDelivered == true && message.messageId.value_or(-1) != 0 &&
        !message.isNeedUpdate.value_or(false))
        return {QStringLiteral("assets/svg/ic_check_chats.svg"), 13, 7};
    return {QStringLiteral("assets/svg/ic_checklist_delivered.svg"), 10, 10};
}

SenderTitle senderTitleOf(const MessageEntity& message) {
    // An automatic reply that is also from the seller centre is titled as the system.
    if (message.isAutoReply.value_or(false))
        return SenderTitle::system;
    if (message.isSellerCenter.value_or(false))
        return SenderTitle::sellerCenter;
    return SenderTitle::name;
}

QString shortSenderName(const std::optional<QString>& name) {
    const QString whole = name.value_or(QString());
    if (whole.size() <= 15)
        return whole;
    return whole.left(14) + QStringLiteral("...");
}

// The ids returned are string literals, so the pointer stays valid for the whole run. Null means
// either no log message or an unknown code; the caller tells them apart by the log message.
const char* failureTextId(const std::optional<QString>& logMessage) {
    if (!logMessage)
        return nullptr;
    if (*logMessage == QLatin1String("no_internet"))
        return "message_failed_no_internet";
    if (*logMessage == QLatin1String("server_error"))
        return "message_failed_server_error";
    if (*logMessage == QLatin1String("required_permission"))
        return "message_failed_required_permission";
    if (*logMessage == QLatin1String("unknown"))
        return "message_failed_unknown";
    if (*logMessage == QLatin1String("outcome_unknown"))
        return "message_outcome_unknown";
    return nullptr;
}

int buyerFooterLength(const MessageEntity& message, const Zone& zone) {
    const int prefix = message.isSellerCenter.value_or(false) ? threadSellerCenterPrefixLength : 0;
    const QString received = message.receivedDate;
    // A seller-centre message received at 09:30 has a footer of 16 + 5 = 21 characters, another
    // one just 5. A time that cannot be shown adds nothing.
    return prefix + static_cast<int>(timeOf(received, zone).size());
}

bool buyerContentOnLeft(const MessageEntity& message, const Zone& zone) {
    const QString content = message.content.value_or(QString());
    // The comparison is strict: against a footer of 21, a text of 20 characters goes left and one
    // of 21 does not.
    return !content.isEmpty() && content.size() < buyerFooterLength(message, zone);
}

bool shouldLoadOlder(qreal maxScrollExtent, qreal scrollOffset, DataStatusEnum fetchStatus,
                     bool isLastPage) {
    if (maxScrollExtent <= 0)
        return false;
    // Offsets are fractional: half a pixel short of the end counts as the end.
    if (scrollOffset < maxScrollExtent - 0.5)
        return false;
    // With an extent of 1000, an offset of 999.5 gets here and 999.4 does not. Only a running load
    // blocks the request, so scrolling at the end after a failed page can ask again.
    return fetchStatus != DataStatusEnum::loading && !isLastPage;
}

bool shouldFillView(qreal contentHeight, qreal viewHeight, int messageCount,
                    DataStatusEnum fetchStatus, bool isLastPage, bool hasError) {
    // Stricter than the scroll rule: the status must be loaded with no error, so a failed page is
    // not requested again by each layout. An empty thread or a view without height asks for
    // nothing.
    return messageCount > 0 && viewHeight > 0 && contentHeight <= viewHeight &&
           fetchStatus == DataStatusEnum::loaded && !isLastPage && !hasError;
}

} // namespace thread_rules
