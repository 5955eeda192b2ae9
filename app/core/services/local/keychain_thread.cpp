/*
 * A request travels to the worker's thread as a queued call, where the job is made and started.
 * When the job finishes, its result is copied and queued back to an OutcomeRelay in the requesting
 * thread, which resumes the waiting coroutine. The requesting thread must therefore run an event
 * loop, or the wait does not end.
 */
#include "core/services/local/keychain_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <coroutine>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>

namespace {

// Carries one outcome from the keychain thread back to the thread that waits for it. It lives
// in the waiting thread and is only touched there: the keychain thread hands the outcome over
// through a queued call.
class OutcomeRelay : public QObject {
public:
    void deliver(KeychainOutcome outcome) {
        m_outcome = std::move(outcome);
        // The handle is cleared before resuming, so it cannot be resumed twice; the outcome is
        // already stored because await_resume() takes it from there.
        if (std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
            waiter.resume();
    }

    struct Awaiter {
        OutcomeRelay* relay;
        // A coroutine destroyed while it waits takes its handle back here, so a late deliver()
        // stores the outcome and resumes nothing.
        ~Awaiter() { relay->m_waiter = {}; }
        bool await_ready() const noexcept { return relay->m_outcome.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { relay->m_waiter = waiter; }
        KeychainOutcome await_resume() { return std::move(*relay->m_outcome); }
    };

private:
    std::optional<KeychainOutcome> m_outcome;
    std::coroutine_handle<> m_waiter;
};

// The last reference may be dropped on the keychain thread, since the queued lambdas hold one;
// deleteLater() leaves the destruction to the relay's own thread.
struct RelayDeleter {
    void operator()(OutcomeRelay* relay) const { relay->deleteLater(); }
};

QObject& keychainWorker() {
    static QThread* thread = [] {
        auto* made = new QThread();
        made->setObjectName(QStringLiteral("secure store"));
        made->start();
        // Ended with the application, before the objects of its thread go away.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QObject::destroyed, made, [made] {
                made->quit();
                made->wait();
            });
        }
        return made;
    }();
    static QObject* worker = [] {
        auto* made = new QObject();
        made->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, made, &QObject::deleteLater);
        return made;
    }();
    return *worker;
}

} // namespace

QCoro::Task<KeychainOutcome> runKeychainJob(std::function<QKeychain::Job*()> makeJob) {
    std::shared_ptr<OutcomeRelay> relay(new OutcomeRelay(), RelayDeleter());
    QMetaObject::invokeMethod(&keychainWorker(), [relay, makeJob = std::move(makeJob)] {
        QKeychain::Job* job = makeJob();
        // The finished handler below frees the job itself, after copying its results.
        job->setAutoDelete(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [relay, job] {
            KeychainOutcome outcome;
            outcome.error = job->error();
            outcome.errorString = job->errorString();
            outcome.key = job->key();
            // Write and delete jobs give null here and leave the text empty.
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                outcome.text = read->textData();
            QMetaObject::invokeMethod(
                relay.get(), [relay, outcome] { relay->deliver(outcome); }, Qt::QueuedConnection);
            job->deleteLater();
        });
        job->start();
    });
    co_return co_await OutcomeRelay::Awaiter{relay.get()};
}
