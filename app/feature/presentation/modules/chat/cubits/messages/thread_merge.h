#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QDateTime>
#include <QList>
#include <chrono>

// The one rule by which rows from every source (history pages, the failed-message box, a
// reply's outcome, the event stream) become one thread, newest first.
//
// Two rows are one message when they carry the same server id. A row the server has not
// confirmed (a reply being sent, or one that failed) has none: it is the same message as an
// own row of the same buyer and text with the same created-at, and the server's copy of it is
// an own row of the same buyer carrying the same thing (text, and the attachment's kind and
// what it names) sent after the newest message its thread held when it was written (a record
// without that id: created within the send window after it). A reply the service refused has
// no copy. A buyer's row is never the same message as an own row. Each server row is the copy
// of one unconfirmed row at most: one being sent before a failed one, the oldest first.
namespace thread_merge {

inline constexpr std::chrono::minutes sendWindow{10};
inline constexpr std::chrono::minutes clockSkew{1};

// A record's ISO time; invalid when there is none.
QDateTime timeOf(const std::optional<QString>& text);
// No server id yet: a reply being sent, failed, or cut off.
bool isUnconfirmed(const MessageEntity& row);
// Whether the server's own row `copy` can be the delivered copy of the unconfirmed `row`: one
// the server may hold (being sent, cut off, or its answer lost; never a refused one), with the
// same text and the same attachment (kind, and the order, product, voucher, sticker or
// uploaded picture it names; a picture not uploaded yet has no copy), a message after the one
// `row` was sent after (for the record of an edit, the message it edits may be that copy,
// changed in place: the earliest such id of the replies it edits). A record without that id
// (written before it was kept) falls back to
// the send window after its created-at, the clock skew before it allowed; without both times
// the rest decides.
bool isServerCopyOf(const MessageEntity& copy, const MessageEntity& row);
// The index in `rows` of the message `incoming` is, or -1.
qsizetype indexOfSame(const QList<MessageEntity>& rows, const MessageEntity& incoming);

// A page of history joined to the rows shown: a page row takes the place of the row it is the
// same message as (the server's copy wins), the others join after the rows shown.
QList<MessageEntity> withPage(QList<MessageEntity> rows, const QList<MessageEntity>& page);
// Rows of the failed-message box joined to the rows shown: a row shown wins over its stored
// copy (it is the newer state of it), the others join.
QList<MessageEntity> withStored(QList<MessageEntity> rows, const QList<MessageEntity>& stored);
// A server row that arrives on its own (the event stream) and is not shown yet: it stands by its
// send time among the server's rows, as the server's pages order the thread, and above the
// rows written here that stand on the first older one; without a time, on top.
QList<MessageEntity> withArrival(QList<MessageEntity> rows, const MessageEntity& arrival);
// The row at `at`, which has just taken its server id and the server's send time (a reply its
// outcome or its echo confirmed), leaves the place it was written at for the one that time gives
// it among the server's rows, as the server's pages order the thread; among the rows written here
// that stand on the first older server row, it keeps the order they were written in.
QList<MessageEntity> withServerPlace(QList<MessageEntity> rows, qsizetype at);
// Unconfirmed rows stand by their created-at among the server's rows, which keep the server's
// order; one row per server id.
QList<MessageEntity> ordered(QList<MessageEntity> rows);
// Keeps the first row of each server id.
void dropRepeatedIds(QList<MessageEntity>& rows);

} // namespace thread_merge
