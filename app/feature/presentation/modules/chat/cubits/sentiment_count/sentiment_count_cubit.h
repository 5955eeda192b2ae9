#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/sentiment_count/sentiment_count_state.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>

class AccountHelper;
class Clock;
class GetSentimentCountUseCase;
class PendingTimer;

// The negative-sentiment count of the quick filters. A failed refresh keeps the last count
// and carries its text; the next success drops the text. While watched (the quick filters are
// shown) it refreshes every 60 s as long as a user is signed in.
class SentimentCountCubit : public PELNARI_CUBIT(SentimentCountState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SentimentCountCubit, SentimentCountState)
public:
    static constexpr std::chrono::seconds refreshInterval{60};

    explicit SentimentCountCubit(QObject* parent = nullptr);
    SentimentCountCubit(GetSentimentCountUseCase& count, AccountHelper& account, Clock& clock,
                        QObject* parent = nullptr);
    ~SentimentCountCubit() override;

    // Completes once the outcome is published; never fails.
    QCoro::Task<> updateSentimentCount();
    Q_INVOKABLE void refresh();

    // Refreshes now and then every 60 s, until stopWatching.
    Q_INVOKABLE void startWatching();
    Q_INVOKABLE void stopWatching();

protected:
    void onClosed() override;

private:
    GetSentimentCountUseCase& m_count;
    AccountHelper& m_account;
    Clock& m_clock;
    std::unique_ptr<PendingTimer> m_timer;
};
