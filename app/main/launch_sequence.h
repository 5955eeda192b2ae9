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

// The process start: logger, error hooks, old-log clean-up, the configuration steps in order
// (each logged as it finishes; only quick local ones, the first frame waits for them), then
// the splash steps in order (secret store, D-Bus, anything slow; logged the same way), started
// before the app start (by default the app root alone; the crash-report client wraps it) and
// awaited after it, with the launch gate closed until they are done, then the after-launch
// steps, started and not awaited. A configuration or splash step that throws
// ends the launch: the CRITICAL entry "Failed to launch app" is written and the error is
// thrown on to the caller. An after-launch step that throws is logged as a platform error.
class LaunchSequence {
public:
    LaunchSequence(ErrorLogger& logger, QList<LaunchStep> configSteps,
                   std::function<QCoro::Task<>()> attachRoot,
                   QList<LaunchStep> afterLaunchSteps = {});

    // Runs the app root: `start` gets the root's attach and completes once it has run.
    using AppStart = std::function<QCoro::Task<>(std::function<QCoro::Task<>()> attachRoot)>;
    void setAppStart(AppStart start) { m_appStart = std::move(start); }
    void setSplashSteps(QList<LaunchStep> steps) { m_splashSteps = std::move(steps); }
    // Called once a launch has failed, after the CRITICAL entry (the app ends the process:
    // a splash that never goes on, or no window at all, helps nobody).
    void setOnFailure(std::function<void()> onFailure) { m_onFailure = std::move(onFailure); }

    QCoro::Task<> main();
    QCoro::Task<> initConfig();
    QCoro::Task<> runSplashSteps();

    // Names of the configuration and splash steps that have finished, in order.
    const QStringList& completedSteps() const { return m_completed; }

private:
    QCoro::Task<> runSteps(const QList<LaunchStep>& steps);

    ErrorLogger& m_logger;
    QList<LaunchStep> m_configSteps;
    std::function<QCoro::Task<>()> m_attachRoot;
    QList<LaunchStep> m_afterLaunchSteps;
    QList<LaunchStep> m_splashSteps;
    AppStart m_appStart;
    std::function<void()> m_onFailure;
    QStringList m_completed;
};
