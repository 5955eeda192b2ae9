/*
 * Keeps track of replies being sent and of the server rows that confirmed them, the latter for one
 * signed-in user at a time. A Sending counts its reply in when built and out when destroyed; its
 * confirmation goes through noteConfirmed into m_claims, and a detached task then saves the whole
 * list. If the user has changed since, the row is added to the sender's stored list instead and
 * m_claims stays untouched. Await loadClaims before relying on isClaimed or confirmedRowOf, which
 * look only in memory, and before keepClaimsOf, which does nothing until a load has finished.
 */
#include "feature/domain/replies/reply_ledger.h"

#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/chat/get_claimed_copies_use_case.h"
#include "feature/domain/usecases/chat/save_claimed_copies_use_case.h"

#include <algorithm>
#include <exception>

namespace {

void logStoreError(const QString& step, std::exception_ptr error) {
    ErrorLogger::instance().logError(step, describeException(error));
}

// Never touches the ledger after it awaited: the program may be ending.
QCoro::Task<> writeClaims(QPointer<ReplyLedger> ledger, SaveClaimedCopiesUseCase& save) {
    if (!ledger)
        co_return;
    // A load that succeeds merges the stored rows into the ledger, so the list taken below holds
    // them besides this run's.
    co_await ledger->loadClaims();
    if (!ledger)
        co_return;
    // Rows and user are taken with no await in between, so both are of the same user.
    const QList<ClaimedCopyEntity> copies = ledger->claims();
    const std::optional<qint64> user = ledger->user();
    std::exception_ptr error;
    try {
        co_await save.invoke(copies, user);
    } catch (...) {
        error = std::current_exception();
    }
    // The task runs detached with no caller to catch anything, so a failed save ends in the log.
    if (error)
        logStoreError(QStringLiteral("Keeping the rows that confirmed replies"), error);
}

// A confirmation of a reply whose sender is no longer signed in joins that user's stored rows.
QCoro::Task<> addClaimOf(std::optional<qint64> user, ClaimedCopyEntity copy,
                         GetClaimedCopiesUseCase& read, SaveClaimedCopiesUseCase& save) {
    // Works on the stored list alone and never on the ledger. User and copy come by value because
    // the caller has returned by the time the read resumes; both use cases are references and must
    // outlive the task. A read that throws skips the save, so the stored list is left as it was.
    std::exception_ptr error;
    try {
        QList<ClaimedCopyEntity> copies = co_await read.invoke(user);
        // A row already held for this buyer and message is replaced, so repeating a confirmation
        // adds no duplicate.
        copies.removeIf([&](const ClaimedCopyEntity& held) {
            return held.buyerId == copy.buyerId && held.messageId == copy.messageId;
        });
        copies.append(copy);
        co_await save.invoke(copies, user);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        logStoreError(QStringLiteral("Keeping a row that confirmed another user's reply"), error);
}

} // namespace

ReplyLedger::ReplyLedger(GetClaimedCopiesUseCase* read, SaveClaimedCopiesUseCase* save,
                         AccountHelper* account, QObject* parent)
    : QObject(parent)
    , m_read(read)
    , m_save(save)
    , m_account(account) {
    if (m_account)
        connect(m_account, &AccountHelper::userChanged, this, &ReplyLedger::userChanged);
    // Nothing is loaded yet, so the user is set directly, without the clearing that userChanged
    // does.
    m_user = userId();
}

void ReplyLedger::increment(Counts& counts, const Key& key) {
    ++counts[key];
}

// Erases the key at zero because the lookups test only whether it is present: a count of 2 drops
// to 1 and stays, the next call removes it. An unknown key is ignored.
void ReplyLedger::decrement(Counts& counts, const Key& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && --*found <= 0)
        counts.erase(found);
}

ReplyLedger::Sending::Sending(ReplyLedger& ledger, qint64 buyerId, QString createdAt,
                              std::optional<QString> resentAt)
    : m_ledger(&ledger)
    , m_buyerId(buyerId)
    , m_createdAt(std::move(createdAt))
    , m_resentAt(std::move(resentAt))
    , m_user(ledger.m_user) {
    // The arguments were moved into the members, so the keys must be built from the members.
    increment(ledger.m_replies, {m_buyerId, m_createdAt});
    if (m_resentAt)
        increment(ledger.m_resends, {m_buyerId, *m_resentAt});
}

ReplyLedger::Sending::~Sending() {
    // The pointer is null once the ledger is destroyed, so a send may outlive it.
    if (!m_ledger)
        return;
    decrement(m_ledger->m_replies, {m_buyerId, m_createdAt});
    if (m_resentAt)
        decrement(m_ledger->m_resends, {m_buyerId, *m_resentAt});
}

// Passes the user noted when the send began, not the current one, which lets noteConfirmed tell
// that the sender has signed out since.
void ReplyLedger::Sending::confirmedBy(qint64 messageId) const {
    if (m_ledger)
        m_ledger->noteConfirmed(m_buyerId, messageId, m_createdAt, m_user);
}

bool ReplyLedger::isInFlight(qint64 buyerId, const QString& createdAt) const {
    return m_replies.contains({buyerId, createdAt});
}

bool ReplyLedger::isResending(qint64 buyerId, const QString& createdAt) const {
    return m_resends.contains({buyerId, createdAt});
}

std::optional<qint64> ReplyLedger::userId() const {
    if (m_account && m_account->user())
        return m_account->user()->userId;
    return std::nullopt;
}

void ReplyLedger::userChanged() {
    // A signal that leaves the user id the same must not throw away the loaded rows.
    const std::optional<qint64> now = userId();
    if (now == m_user)
        return;
    // Another user's confirmed rows: none of them is this user's.
    m_user = now;
    m_claims.clear();
    m_claimsLoaded = false;
    // Makes a read still under way stale. Comparing users would not do: after a switch from A to B
    // and back to A the user matches again, but the count is 2 higher.
    ++m_generation;
}

QCoro::Task<> ReplyLedger::loadClaims() {
    // With no store to read, the ledger counts as loaded at once, which also lets keepClaimsOf
    // work.
    if (!m_read)
        m_claimsLoaded = true;
    if (m_claimsLoaded)
        co_return;
    const quint64 generation = m_generation;
    QPointer<ReplyLedger> self(this);
    QList<ClaimedCopyEntity> stored;
    std::exception_ptr error;
    try {
        stored = co_await m_read->invoke(m_user);
    } catch (...) {
        error = std::current_exception();
    }
    // Overlapping loads are possible, as the flag is set only after the await. The first to finish
    // wins; merging a second one could bring back rows that keepClaimsOf has dropped since.
    if (!self || generation != m_generation || m_claimsLoaded)
        co_return;
    if (error) {
        // Read again next time; meanwhile what this run confirmed still counts.
        logStoreError(QStringLiteral("Reading the rows that confirmed replies"), error);
        co_return;
    }
    // What this run noted meanwhile is newer.
    for (const ClaimedCopyEntity& copy : std::as_const(stored)) {
        QHash<qint64, QString>& rows = m_claims[copy.buyerId];
        // If row 5 is stored with created-at "a" but was noted as "b" during the read, "b" stays.
        if (!rows.contains(copy.messageId))
            rows.insert(copy.messageId, copy.createdAt);
    }
    m_claimsLoaded = true;
}

// Flattens the nested hash into one entry for each row; the order is that of the hashes and means
// nothing.
QList<ClaimedCopyEntity> ReplyLedger::claims() const {
    QList<ClaimedCopyEntity> out;
    for (auto buyer = m_claims.cbegin(); buyer != m_claims.cend(); ++buyer)
        for (auto row = buyer->cbegin(); row != buyer->cend(); ++row)
            out.append({buyer.key(), row.key(), row.value()});
    return out;
}

void ReplyLedger::storeClaims() {
    if (m_save)
        runDetached(writeClaims(QPointer<ReplyLedger>(this), *m_save));
}

void ReplyLedger::noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt) {
    noteConfirmed(buyerId, messageId, createdAt, m_user);
}

void ReplyLedger::noteConfirmed(qint64 buyerId, qint64 messageId, const QString& createdAt,
                                std::optional<qint64> user) {
    // Empty created-ats are kept out because value() below gives an empty string for a missing
    // row, which would then look already noted.
    if (messageId <= 0 || createdAt.isEmpty())
        return;
    if (user != m_user) {
        // Its sender signed out meanwhile: the row is that user's, never the one signed in now.
        if (m_read && m_save)
            runDetached(addClaimOf(user, {buyerId, messageId, createdAt}, *m_read, *m_save));
        return;
    }
    QHash<qint64, QString>& rows = m_claims[buyerId];
    // A repeated confirmation changes nothing and so starts no save; a different created-at
    // replaces the one held.
    if (rows.value(messageId) == createdAt)
        return;
    rows.insert(messageId, createdAt);
    storeClaims();
}

// With row 7 noted for "a", asking for "a" gives false and for "b" true. An unknown row gives
// false, so stored rows count only after loadClaims.
bool ReplyLedger::isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt) const {
    const auto buyer = m_claims.constFind(buyerId);
    if (buyer == m_claims.cend())
        return false;
    const auto row = buyer->constFind(messageId);
    return row != buyer->cend() && *row != createdAt;
}

std::optional<qint64> ReplyLedger::confirmedRowOf(qint64 buyerId, const QString& createdAt) const {
    const auto buyer = m_claims.constFind(buyerId);
    if (buyer == m_claims.cend() || createdAt.isEmpty())
        return std::nullopt;
    // The hash is keyed by row id, so finding a created-at takes a scan of the buyer's rows; if
    // two rows share it, hash order decides.
    for (auto row = buyer->cbegin(); row != buyer->cend(); ++row)
        if (row.value() == createdAt)
            return row.key();
    return std::nullopt;
}

void ReplyLedger::keepClaimsOf(const QSet<qint64>& buyersInBox, std::optional<qint64> user) {
    // Unread, the stored rows would come back with the next read; another user's box says
    // nothing of these.
    if (!m_claimsLoaded || user != m_user)
        return;
    // With rows of buyers 1 and 2 and a box holding only 2, buyer 1 goes and the rest is saved. An
    // empty set drops all rows, so pass it only after a complete read.
    const qsizetype dropped =
        m_claims.removeIf([&](const auto& buyer) { return !buyersInBox.contains(buyer.key()); });
    if (dropped > 0)
        storeClaims();
}
