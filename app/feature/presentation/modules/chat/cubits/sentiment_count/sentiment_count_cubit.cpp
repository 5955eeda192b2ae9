/*
 * Keeps a sentiment count fresh, on request and by a repeating timer while watched. Each refresh
 * runs updateSentimentCount detached, which copies the current state, changes what the outcome
 * affects and publishes it with a later time. Closing the cubit ends the watching.
 */
#include "cubits/sentiment_count/sentiment_count_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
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

// The header only forward-declares PendingTimer, and unique_ptr needs the complete type to delete
// it, so the destructor is defined here.
SentimentCountCubit::~SentimentCountCubit() = default;

QCoro::Task<> SentimentCountCubit::updateSentimentCount() {
    co_await awaitedRequest(
        *this, m_requests, m_count.invoke(),
        [this](std::optional<qint64> count) {
            SentimentCountState next = state();
            next.time = screen_texts::publicationTime(state().time);
            // An answer without a count replaces the earlier count as well.
            next.count = count;
            next.message.reset();
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            SentimentCountState next = state();
            next.time = screen_texts::publicationTime(state().time);
            if (failure.fromServer) {
                // A refusal without a text keeps the text shown.
                if (failure.serverMessage())
                    next.message = failure.serverMessage();
            } else {
                next.message = screen_texts::text("sentiment_update_failed",
                                                  screen_texts::failedWithoutScreen());
            }
            emitState(std::move(next));
        });
}

void SentimentCountCubit::refresh() {
    runDetached(updateSentimentCount());
}

void SentimentCountCubit::startWatching() {
    // A second start while the timer exists does nothing, so there is one timer and no extra
    // refresh.
    if (m_timer || isClosed())
        return;
    refresh();
    m_timer = m_clock.repeating(refreshInterval, [this] {
        // Without a signed-in user the tick is skipped but the timer runs on, so refreshing
        // resumes at the first tick after a sign-in.
        if (m_account.user())
            refresh();
    });
}

void SentimentCountCubit::stopWatching() {
    // Clearing the pointer also lets a later startWatching pass its check.
    m_timer.reset();
}

void SentimentCountCubit::onClosed() {
    stopWatching();
}
