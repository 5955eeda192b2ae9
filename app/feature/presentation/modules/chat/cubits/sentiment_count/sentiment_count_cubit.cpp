#include "cubits/sentiment_count/sentiment_count_cubit.h"

#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/chat/get_sentiment_count_use_case.h"
#include "injection/service_locator.h"

SentimentCountCubit::SentimentCountCubit(QObject* parent)
    : SentimentCountCubit(di().get<GetSentimentCountUseCase>(), di().get<AccountHelper>(),
                          Clock::system(), parent) {}

SentimentCountCubit::SentimentCountCubit(GetSentimentCountUseCase& count, AccountHelper& account,
                                         Clock& clock, QObject* parent)
    : Cubit(SentimentCountState{}, parent)
    , m_count(count)
    , m_account(account)
    , m_clock(clock) {}

SentimentCountCubit::~SentimentCountCubit() = default;

QCoro::Task<> SentimentCountCubit::updateSentimentCount() {
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<ActionOutcome<std::optional<qint64>>> work = attempt(m_count.invoke());
    const ActionOutcome<std::optional<qint64>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    SentimentCountState next = state();
    next.time = screen_texts::publicationTime(state().time);
    if (outcome.value) {
        next.count = *outcome.value;
        next.message.reset();
    } else if (outcome.failure->fromServer) {
        // A refusal without a text keeps the text shown.
        if (outcome.failure->serverMessage)
            next.message = outcome.failure->serverMessage;
    } else {
        next.message =
            screen_texts::text("sentiment_update_failed", screen_texts::failedWithoutScreen());
    }
    emitState(std::move(next));
}

void SentimentCountCubit::refresh() {
    runDetached(updateSentimentCount());
}

void SentimentCountCubit::startWatching() {
    if (m_timer || isClosed())
        return;
    refresh();
    m_timer = m_clock.repeating(refreshInterval, [this] {
        if (m_account.user())
            refresh();
    });
}

void SentimentCountCubit::stopWatching() {
    m_timer.reset();
}

void SentimentCountCubit::onClosed() {
    stopWatching();
}
