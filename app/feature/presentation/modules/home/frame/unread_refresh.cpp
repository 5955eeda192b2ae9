#include "frame/unread_refresh.h"

#include "core/utils/clock.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

UnreadRefresh::UnreadRefresh(QObject* parent)
    : UnreadRefresh(di().get<AccountHelper>(), Clock::system(), parent) {}

UnreadRefresh::UnreadRefresh(AccountHelper& account, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_account(account)
    , m_clock(clock) {}

UnreadRefresh::~UnreadRefresh() = default;

void UnreadRefresh::componentComplete() {
    if (UnreadCountCubit* unread = providedHolder<UnreadCountCubit>(this))
        start(*unread);
}

void UnreadRefresh::start(UnreadCountCubit& unread) {
    m_unread = &unread;
    unread.getUnreadCountMessage();
    m_timer = m_clock.repeating(interval, [this] { tick(); });
}

void UnreadRefresh::tick() {
    // After sign-out the badge may still be on screen for a moment; it asks nothing more.
    if (m_unread && m_account.user())
        m_unread->getUnreadCountMessage();
}
