#include "main/launch_sequence.h"

#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "main/error_hooks.h"
#include "main/http_settings.h"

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
        installHttpSettings();
        co_await initConfig();
        if (m_appStart)
            co_await m_appStart(m_attachRoot);
        else if (m_attachRoot)
            co_await m_attachRoot();
        for (const LaunchStep& step : std::as_const(m_afterLaunchSteps))
            runDetached(step.run());
        m_logger.logInfo(QStringLiteral("App launched successfully"));
    } catch (...) {
        m_logger.logCritical(QStringLiteral("Failed to launch app"),
                             describeException(std::current_exception()));
        throw;
    }
}

QCoro::Task<> LaunchSequence::initConfig() {
    for (const LaunchStep& step : std::as_const(m_configSteps)) {
        co_await step.run();
        m_completed.append(step.name);
        m_logger.logInfo(QStringLiteral("Start-up step done: ") + step.name);
    }
}
