#pragma once

#include "core/constants/enums/data_status_enum.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

struct MessageEntity;

// The decisions of the conversation thread, apart from any screen: day titles, which bubble a
// message gets, what an own message's status line shows, and when the next older page loads.
// Times are shown in the machine's local time unless a zone is given.
namespace thread_rules {

using Zone = std::optional<QTimeZone>;

// The local day a creation time falls on; an invalid date when the time is absent or cannot
// be read.
QDate dayOf(const std::optional<QString>& createdAt, const Zone& zone = {});

// "dd-MM-yyyy", or the empty text for an invalid day.
QString dayTitleDate(const QDate& day);

enum class DayLabel { date, today, yesterday };
// A title reads "today" or "yesterday" against `today`; any other day (a future one too)
// shows its date.
DayLabel dayLabel(const QDate& day, const QDate& today);

enum class Bubble { opposite, warning, user };
// The buyer's messages are always the buyer's bubble; other messages flagged for a person's
// attention are the warning row; the rest are own bubbles.
Bubble bubbleOf(const MessageEntity& message);

// "HH:mm" of a date-time text, or the empty text.
QString timeOf(const std::optional<QString>& dateTime, const Zone& zone = {});
// When an own message was written, as its bubble and its day show it: the server's send time
// once the server holds it (a reply written here keeps its own created-at, by which it is
// found), else its created-at.
std::optional<QString> writtenAtOf(const MessageEntity& message);

// Own messages.
bool isFailed(const MessageEntity& message);
// A failed one whose answer was lost after it may have reached the server: it shows as
// unknown (its own mark and text), and a resend checks the server first.
bool isOutcomeUnknown(const MessageEntity& message);
bool isUndelivered(const MessageEntity& message);
bool isBusy(const MessageEntity& message);
// Edit is offered for messages that are neither automatic replies nor attachments.
bool canEdit(const MessageEntity& message);

enum class Status { sending, deleting, shown };
Status statusOf(const MessageEntity& message);

struct StatusIcon {
    QString asset;
    int width = 0;
    int height = 0;
    bool operator==(const StatusIcon&) const = default;
};
StatusIcon statusIconOf(const MessageEntity& message);

enum class SenderTitle { system, sellerCenter, name };
SenderTitle senderTitleOf(const MessageEntity& message);
// The sender name as the title shows it: up to 15 characters whole, longer ones cut to 14
// characters and "...".
QString shortSenderName(const std::optional<QString>& name);

// The text id of a known failure code, or nothing for a failure text shown as it came.
const char* failureTextId(const std::optional<QString>& logMessage);

// Buyer bubbles: the footer is "SELLER CENTER - " (for seller-centre messages) and the
// receive time. Content and footer sit on the left when the text is not empty and shorter
// than the footer.
int buyerFooterLength(const MessageEntity& message, const Zone& zone = {});
bool buyerContentOnLeft(const MessageEntity& message, const Zone& zone = {});

// Paging: a scroll update asks for the next older page only when the list overflows the view,
// the view stands at the oldest end, and no page is loading and more exist.
bool shouldLoadOlder(qreal maxScrollExtent, qreal scrollOffset, DataStatusEnum fetchStatus,
                     bool isLastPage);
// A loaded list that does not fill its view cannot be scrolled: its next page loads at once
// while more exist, or older history would never be reached.
bool shouldFillView(qreal contentHeight, qreal viewHeight, int messageCount,
                    DataStatusEnum fetchStatus, bool isLastPage, bool hasError);

} // namespace thread_rules
