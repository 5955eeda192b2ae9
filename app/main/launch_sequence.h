#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class ErrorLogger;

// One awaited step of the configuration sequence.
struct LaunchStep {
    QString name;
    std::function<QCoro::Task<>()> run;
};

// The process start: logger, error hooks, old-log clean-up, HTTP settings, the configuration
// steps in order (each logged as it finishes), then the app start (by default the app root
// alone; the crash-report client wraps it), then the after-launch steps, started and not
// awaited. A
// configuration step that throws ends the launch: the CRITICAL entry "Failed to launch app"
// is written and the error is thrown on to the caller. An after-launch step that throws is
// logged as a platform error.
class LaunchSequence {
public:
    LaunchSequence(ErrorLogger& logger, QList<LaunchStep> configSteps,
                   std::function<QCoro::Task<>()> attachRoot,
                   QList<LaunchStep> afterLaunchSteps = {});

    // Runs the app root: `start` gets the root's attach and completes once it has run.
    using AppStart = std::function<QCoro::Task<>(std::function<QCoro::Task<>()> attachRoot)>;
    void setAppStart(AppStart start) { m_appStart = std::move(start); }

    QCoro::Task<> main();
    QCoro::Task<> initConfig();

    // Names of the configuration steps that have finished, in order.
    const QStringList& completedSteps() const { return m_completed; }

private:
    ErrorLogger& m_logger;
    QList<LaunchStep> m_configSteps;
    std::function<QCoro::Task<>()> m_attachRoot;
    QList<LaunchStep> m_afterLaunchSteps;
    AppStart m_appStart;
    QStringList m_completed;
};
