/*
 * Measures pauses with a one-second repeating timer and asks for a refresh after a long one.
 * follow() merges the application's state and the window's visibility into one lifecycle, and
 * lifecycleChanged() starts the count on Paused and settles it on Resumed. QML can also call
 * lifecycleChanged() directly, which bypasses the duplicate check in follow().
 */
#include "inbox/pause_refresh.h"

#include "core/utils/clock.h"

#include <QGuiApplication>

PauseRefresh::PauseRefresh(QObject* parent)
    : PauseRefresh(Clock::system(), true, parent) {}

PauseRefresh::PauseRefresh(Clock& clock, bool followApplication, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {
    if (followApplication && qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PauseRefresh::follow);
}

// Defined here because the header only declares PendingTimer, and unique_ptr needs the full type
// to delete it.
PauseRefresh::~PauseRefresh() = default;

PauseRefresh::Lifecycle PauseRefresh::lifecycleOf(Qt::ApplicationState state,
                                                  QWindow::Visibility visibility) {
    // Tested first, so a minimised window is a pause even while the application is active.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
        visibility == QWindow::Minimized)
        return Paused;
    return state == Qt::ApplicationActive ? Resumed : Other;
}

void PauseRefresh::setWindow(QWindow* window) {
    if (m_window == window)
        return;
    if (m_window)
        m_window->disconnect(this);
    m_window = window;
    if (m_window)
        connect(m_window, &QWindow::visibilityChanged, this, &PauseRefresh::follow);
    emit windowChanged();
}

void PauseRefresh::follow() {
    const Lifecycle now = lifecycleOf(QGuiApplication::applicationState(),
                                      m_window ? m_window->visibility() : QWindow::Windowed);
    // Minimising fires both signals: one change counts once.
    if (now != m_last)
        lifecycleChanged(now);
}

void PauseRefresh::lifecycleChanged(int lifecycle) {
    m_last = static_cast<Lifecycle>(lifecycle);
    if (lifecycle == Paused) {
        // A repeated Paused keeps the running count instead of starting over.
        if (m_paused)
            return;
        m_paused = true;
        m_timer = m_clock.repeating(tick, [this] {
            if (++m_seconds >= pauseLimit)
                m_timer.reset();
        });
    } else if (lifecycle == Resumed) {
        // Worked out before the count is cleared: 29 ticks ask for nothing, 30 for one refresh.
        // Other touches neither flag nor count, so a pause goes on through it.
        const bool refresh = m_paused && m_seconds >= pauseLimit;
        m_paused = false;
        m_seconds = 0;
        m_timer.reset();
        if (refresh)
            emit refreshRequested();
    }
}
