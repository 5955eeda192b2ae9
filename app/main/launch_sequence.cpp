#include "main/launch_sequence.h"

#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "core/utils/launch_gate.h"
#include "main/error_hooks.h"

LaunchSequence::LaunchSequence(ErrorLogger& logger, QList<LaunchStep> configSteps,
                               std::function<QCoro::Task<>()> attachRoot,
                               QList<LaunchStep> afterLaunchSteps)
    : m_logger(logger)
    , m_configSteps(std::move(configSteps))
    , m_attachRoot(std::move(attachRoot))
    , m_afterLaunchSteps(std::move(afterLaunchSteps)) {}

QCoro::Task<> LaunchSequence::main() {
    m_logger.initialize();
    m_logger.logInfo(QStringLiteral("App starting..."));
    setupErrorHandling(m_logger);
    m_logger.cleanOldLogs();
    try {
        co_await initConfig();
        // Closed before the root exists, so the splash's checks see it closed from the start.
        LaunchGate::instance().close();
        // Started before the root and awaited after it: what waits on another thread or
        // process (the secret store) goes on while the root is made.
        QCoro::Task<> behindSplash = runSplashSteps();
        if (m_appStart)
            co_await m_appStart(m_attachRoot);
        else if (m_attachRoot)
            co_await m_attachRoot();
        m_logger.logInfo(QStringLiteral("App launched successfully"));
        co_await std::move(behindSplash);
        LaunchGate::instance().open();
        for (const LaunchStep& step : std::as_const(m_afterLaunchSteps))
            runDetached(step.run());
    } catch (...) {
        m_logger.logCritical(QStringLiteral("Failed to launch app"),
                             describeException(std::current_exception()));
        if (m_onFailure)
            m_onFailure();
        throw;
    }
}

QCoro::Task<> LaunchSequence::initConfig() {
    co_await runSteps(m_configSteps);
}

QCoro::Task<> LaunchSequence::runSplashSteps() {
    co_await runSteps(m_splashSteps);
}

QCoro::Task<> LaunchSequence::runSteps(const QList<LaunchStep>& steps) {
    for (const LaunchStep& step : steps) {
        co_await step.run();
        m_completed.append(step.name);
        m_logger.logInfo(QStringLiteral("Start-up step done: ") + step.name);
    }
}
