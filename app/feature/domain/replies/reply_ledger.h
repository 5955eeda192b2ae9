#pragma once

#include "feature/domain/entities/message/claimed_copy_entity.h"
#include "feature/domain/entities/message/message_entity.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

class AccountHelper;
class GetClaimedCopiesUseCase;
class SaveClaimedCopiesUseCase;

// Which send owns which row, in one place. Three things are known of the replies of this
// program:
// - the replies being sent now, by buyer and created-at: a box record of one of them is a send
//   under way, not one cut off by a crash; apart from them, the failed replies being sent
//   again, which go once at a time. A send outlives a sign-out (its writer's record still has
//   to leave the box), so these stay with the process;
// - the rows each open thread shows: such a row holds its own message already;
// - the server rows that confirmed a reply: each is that reply's, never the copy of another
//   reply whose outcome is looked for. They are kept with the failed-message box, for each
//   user as the box is, so that after a restart a reply cut off or whose answer was lost never
//   takes a row that confirmed another send. A buyer's rows are forgotten once the box holds
//   nothing of that buyer's that they could keep apart.
// The last two belong to the signed-in user: another user who signs in starts from that
// user's own.
class ReplyLedger : public QObject {
    Q_OBJECT
public:
    // Without `read` and `save` the confirmed rows are kept for this run only (for the box's
    // rules on their own); without `account` they are nobody's in particular.
    explicit ReplyLedger(GetClaimedCopiesUseCase* read = nullptr,
                         SaveClaimedCopiesUseCase* save = nullptr, AccountHelper* account = nullptr,
                         QObject* parent = nullptr);

    // While it lives, the reply written at `createdAt` is in flight and the failed reply
    // written at `resentAt`, when given, is being sent again.
    class Sending {
    public:
        Sending(ReplyLedger& ledger, qint64 buyerId, QString createdAt,
                std::optional<QString> resentAt);
        ~Sending();
        Sending(const Sending&) = delete;
        Sending& operator=(const Sending&) = delete;

    private:
        QPointer<ReplyLedger> m_ledger;
        qint64 m_buyerId;
        QString m_createdAt;
        std::optional<QString> m_resentAt;
    };

    bool isInFlight(qint64 buyerId, const QString& createdAt) const;
    bool isResending(qint64 buyerId, const QString& createdAt) const;

    // The rows the open thread of `buyerId` shows; forgotten when it closes or moves on.
    void noteShown(qint64 buyerId, const QList<MessageEntity>& rows);
    void forgetShown(qint64 buyerId);
    QList<MessageEntity> shown(qint64 buyerId) const;

    // Reads the signed-in user's confirmed rows once; `isClaimed` answers from them.
    QCoro::Task<> loadClaims();
    // The server row `messageId` confirmed the reply to `buyerId` written at `createdAt`.
    void noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt);
    // Whether the server row `messageId` belongs to another message than the reply written at
    // `createdAt`: a row of `shown`, or one that confirmed another reply.
    bool isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt,
                   const QList<MessageEntity>& shown) const;
    // The confirmed rows of buyers the box no longer holds anything of are dropped: nothing is
    // left for them to keep apart.
    void keepClaimsOf(const QSet<qint64>& buyersInBox);
    QList<ClaimedCopyEntity> claims() const;
    // The signed-in user these are of.
    std::optional<qint64> user() const { return m_user; }

    // Whether `rows` hold a row of this server id (none for an id the server never gave).
    static bool holdsRow(const QList<MessageEntity>& rows, qint64 messageId);

private:
    using Key = std::pair<qint64, QString>;
    // Counted: two replies to one buyer can be created in the same millisecond, and the first
    // to finish must not make the other look no longer in flight.
    using Counts = QHash<Key, int>;
    static void increment(Counts& counts, const Key& key);
    static void decrement(Counts& counts, const Key& key);

    void userChanged();
    void storeClaims();
    std::optional<qint64> userId() const;

    GetClaimedCopiesUseCase* m_read;
    SaveClaimedCopiesUseCase* m_save;
    AccountHelper* m_account;
    Counts m_replies;
    Counts m_resends;
    QHash<qint64, QList<MessageEntity>> m_shown;
    // By buyer, then server id: the created-at of the reply it confirmed.
    QHash<qint64, QHash<qint64, QString>> m_claims;
    // The user whose threads and claims these are, and whether that user's stored claims
    // were read.
    std::optional<qint64> m_user;
    bool m_claimsLoaded = false;
    // Counts the users, so a read that a change of user overtook is not kept.
    quint64 m_generation = 0;
};
