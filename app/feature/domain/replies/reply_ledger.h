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

// Which send owns which row, in one place. Two things are known of the replies of this
// program:
// - the replies being sent now, by buyer and created-at: a box record of one of them is a send
//   under way, not one cut off by a crash; apart from them, the failed replies being sent
//   again, which go once at a time. A send outlives a sign-out (its writer's record still has
//   to leave the box), so these stay with the process;
// - the server rows that confirmed a reply: each is that reply's, never the copy of another
//   reply whose outcome is looked for. A row the thread shows on its own, with no send standing
//   for it, may still be such a copy. They are kept with the failed-message box, for each user
//   as the box is, so that after a restart a reply cut off or whose answer was lost never takes
//   a row that confirmed another send. A buyer's rows are forgotten once a whole read of the
//   user's box holds nothing of that buyer's that they could keep apart.
// The confirmed rows belong to the user whose send it was: another user who signs in starts
// from that user's own, and a confirmation that comes in after its sender signed out is kept
// for the sender.
class ReplyLedger : public QObject {
    Q_OBJECT
public:
    // Without `read` and `save` the confirmed rows are kept for this run only (for the box's
    // rules on their own); without `account` they are nobody's in particular.
    explicit ReplyLedger(GetClaimedCopiesUseCase* read = nullptr,
                         SaveClaimedCopiesUseCase* save = nullptr, AccountHelper* account = nullptr,
                         QObject* parent = nullptr);

    // While it lives, the reply written at `createdAt` is in flight and the failed reply
    // written at `resentAt`, when given, is being sent again; it is the user's signed in when
    // it started.
    class Sending {
    public:
        Sending(ReplyLedger& ledger, qint64 buyerId, QString createdAt,
                std::optional<QString> resentAt);
        ~Sending();
        Sending(const Sending&) = delete;
        Sending& operator=(const Sending&) = delete;

        // The server row `messageId` confirmed this reply.
        void confirmedBy(qint64 messageId) const;

    private:
        QPointer<ReplyLedger> m_ledger;
        qint64 m_buyerId;
        QString m_createdAt;
        std::optional<QString> m_resentAt;
        std::optional<qint64> m_user;
    };

    bool isInFlight(qint64 buyerId, const QString& createdAt) const;
    bool isResending(qint64 buyerId, const QString& createdAt) const;

    // Reads the signed-in user's confirmed rows once; `isClaimed` answers from them.
    QCoro::Task<> loadClaims();
    // The server row `messageId` confirmed the reply to `buyerId` written at `createdAt`, sent
    // by `user` (the signed-in one when not given).
    void noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt);
    void noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt,
                       std::optional<qint64> user);
    // Whether the server row `messageId` belongs to another message than the reply written at
    // `createdAt`: it confirmed another reply.
    bool isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt) const;
    // The server row that confirmed the reply to `buyerId` written at `createdAt`, if one did.
    std::optional<qint64> confirmedRowOf(qint64 buyerId, const QString& createdAt) const;
    // After a whole read of `user`'s box: the confirmed rows of buyers it no longer holds
    // anything of are dropped, nothing is left for them to keep apart.
    void keepClaimsOf(const QSet<qint64>& buyersInBox, std::optional<qint64> user);
    QList<ClaimedCopyEntity> claims() const;
    // The signed-in user these are of.
    std::optional<qint64> user() const { return m_user; }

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
    // By buyer, then server id: the created-at of the reply it confirmed.
    QHash<qint64, QHash<qint64, QString>> m_claims;
    // The user whose claims these are, and whether that user's stored claims were read.
    std::optional<qint64> m_user;
    bool m_claimsLoaded = false;
    // Counts the users, so a read that a change of user overtook is not kept.
    quint64 m_generation = 0;
};
