/*
 * Holds one timer that each keystroke replaces, so only the last text of a burst reaches the
 * buyers cubit; the timer's presence doubles as the pending flag.
 */
#include "inbox/buyer_search.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"

BuyerSearch::BuyerSearch(QObject* parent)
    : BuyerSearch(Clock::system(), parent) {}

BuyerSearch::BuyerSearch(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {}

BuyerSearch::~BuyerSearch() {
    m_timer.reset();
}

void BuyerSearch::componentComplete() {
    if (!m_buyers)
        m_buyers = providedHolder<BuyersCubit>(this);
}

ConversationParam BuyerSearch::searchQuery(const ConversationParam& current, const QString& text) {
    ConversationParam::Changes changes;
    changes.search = text;
    // Replaced along with the text, so an order id from an earlier query is not combined with it.
    changes.orderId = QString();
    return current.copyWith(changes);
}

void BuyerSearch::onSearch(const QString& text) {
    const bool wasPending = pending();
    m_timer = m_clock.singleShot(pause, [this, text] {
        // Cleared first, so that pending() is already false when the signal goes out.
        m_timer.reset();
        emit pendingChanged();
        if (m_buyers)
            runDetached(m_buyers->getConversationList(searchQuery(m_buyers->state().param, text)));
    });
    if (!wasPending)
        emit pendingChanged();
}
