#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

// Keeps the phone inbox fresh after the app spent a while in the background: a pause of 30 s
// or more asks for one refresh when the app comes back; a shorter one asks for none. The
// pause is counted in whole seconds, up to 30. The app counts as paused while it is hidden or
// suspended, or while its window is minimised, and as back once it is active again.
class PauseRefresh : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The window whose minimising counts as a pause.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    enum Lifecycle { Resumed = 0, Paused, Other };
    Q_ENUM(Lifecycle)
    static constexpr int pauseLimit = 30;
    static constexpr std::chrono::seconds tick{1};

    explicit PauseRefresh(QObject* parent = nullptr);
    PauseRefresh(Clock& clock, bool followApplication, QObject* parent = nullptr);
    ~PauseRefresh() override;

    static Lifecycle lifecycleOf(Qt::ApplicationState state, QWindow::Visibility visibility);

    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);
    int pausedSeconds() const { return m_seconds; }

    Q_INVOKABLE void lifecycleChanged(int lifecycle);

signals:
    void windowChanged();
    void refreshRequested();

private:
    void follow();

    Clock& m_clock;
    QPointer<QWindow> m_window;
    std::unique_ptr<PendingTimer> m_timer;
    int m_seconds = 0;
    bool m_paused = false;
    Lifecycle m_last = Other;
};
