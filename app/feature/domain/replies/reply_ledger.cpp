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
    co_await ledger->loadClaims();
    if (!ledger)
        co_return;
    const QList<ClaimedCopyEntity> copies = ledger->claims();
    const std::optional<qint64> user = ledger->user();
    std::exception_ptr error;
    try {
        co_await save.invoke(copies, user);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        logStoreError(QStringLiteral("Keeping the rows that confirmed replies"), error);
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
    m_user = userId();
}

void ReplyLedger::increment(Counts& counts, const Key& key) {
    ++counts[key];
}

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
    , m_resentAt(std::move(resentAt)) {
    increment(ledger.m_replies, {m_buyerId, m_createdAt});
    if (m_resentAt)
        increment(ledger.m_resends, {m_buyerId, *m_resentAt});
}

ReplyLedger::Sending::~Sending() {
    if (!m_ledger)
        return;
    decrement(m_ledger->m_replies, {m_buyerId, m_createdAt});
    if (m_resentAt)
        decrement(m_ledger->m_resends, {m_buyerId, *m_resentAt});
}

bool ReplyLedger::isInFlight(qint64 buyerId, const QString& createdAt) const {
    return m_replies.contains({buyerId, createdAt});
}

bool ReplyLedger::isResending(qint64 buyerId, const QString& createdAt) const {
    return m_resends.contains({buyerId, createdAt});
}

void ReplyLedger::noteShown(qint64 buyerId, const QList<MessageEntity>& rows) {
    m_shown.insert(buyerId, rows);
}

void ReplyLedger::forgetShown(qint64 buyerId) {
    m_shown.remove(buyerId);
}

QList<MessageEntity> ReplyLedger::shown(qint64 buyerId) const {
    return m_shown.value(buyerId);
}

bool ReplyLedger::holdsRow(const QList<MessageEntity>& rows, qint64 messageId) {
    return messageId > 0 && std::any_of(rows.begin(), rows.end(), [&](const MessageEntity& row) {
               return row.messageId.value_or(0) == messageId;
           });
}

std::optional<qint64> ReplyLedger::userId() const {
    if (m_account && m_account->user())
        return m_account->user()->userId;
    return std::nullopt;
}

void ReplyLedger::userChanged() {
    const std::optional<qint64> now = userId();
    if (now == m_user)
        return;
    // Another user's threads and confirmed rows: none of them is this user's.
    m_user = now;
    m_shown.clear();
    m_claims.clear();
    m_claimsLoaded = false;
    ++m_generation;
}

QCoro::Task<> ReplyLedger::loadClaims() {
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
        if (!rows.contains(copy.messageId))
            rows.insert(copy.messageId, copy.createdAt);
    }
    m_claimsLoaded = true;
}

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
    if (messageId <= 0 || createdAt.isEmpty())
        return;
    QHash<qint64, QString>& rows = m_claims[buyerId];
    if (rows.value(messageId) == createdAt)
        return;
    rows.insert(messageId, createdAt);
    storeClaims();
}

bool ReplyLedger::isClaimed(qint64 buyerId, qint64 messageId, const QString& createdAt,
                            const QList<MessageEntity>& shown) const {
    if (holdsRow(shown, messageId))
        return true;
    const auto buyer = m_claims.constFind(buyerId);
    if (buyer == m_claims.cend())
        return false;
    const auto row = buyer->constFind(messageId);
    return row != buyer->cend() && *row != createdAt;
}

void ReplyLedger::keepClaimsOf(const QSet<qint64>& buyersInBox) {
    // Unread, the stored rows would come back with the next read.
    if (!m_claimsLoaded)
        return;
    const qsizetype dropped =
        m_claims.removeIf([&](const auto& buyer) { return !buyersInBox.contains(buyer.key()); });
    if (dropped > 0)
        storeClaims();
}
