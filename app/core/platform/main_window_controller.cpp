/*
 * Holds the main window's settings until both a window and a show request exist, in either order.
 * attachWindow and requestShow each end in showIfReady, which queues the actual show step on the
 * event loop.
 */
#include "core/platform/main_window_controller.h"

#include "core/platform/title_bar_brightness.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>

MainWindowController& MainWindowController::instance() {
    static MainWindowController controller;
    return controller;
}

void MainWindowController::attachWindow(QWindow* window) {
    m_window = window;
    applyTitleBarBrightness(window, m_titleBarDark);
    showIfReady();
}

void MainWindowController::detachWindow(QWindow* window) {
    // A late detach of an old window must not clear a newer one.
    if (m_window == window)
        m_window = nullptr;
}

void MainWindowController::setTitleBarDark(bool dark) {
    m_titleBarDark = dark;
    applyTitleBarBrightness(m_window, dark);
}

void MainWindowController::requestShow() {
    m_showRequested = true;
    showIfReady();
}

void MainWindowController::showIfReady() {
    if (!m_showRequested || !m_window)
        return;
    // Cleared before queuing, so another attach does not queue a second show.
    m_showRequested = false;
    // The show step runs on its own, after whatever attached the window has finished.
    QTimer::singleShot(0, this, [this, window = m_window] {
        // The captured QPointer turns null if the window is destroyed before the timer fires.
        if (!window)
            return;
        window->setWindowStates(Qt::WindowNoState);
        if (m_options.minimumSize.isValid())
            window->setMinimumSize(m_options.minimumSize);
        if (m_options.maximumSize.isValid())
            window->setMaximumSize(m_options.maximumSize);
        // The minimum is applied last: a width of 3000 with a maximum of 1920 becomes 1920, and
        // 500 with a minimum of 800 becomes 800.
        const QSize size =
            window->size().boundedTo(window->maximumSize()).expandedTo(window->minimumSize());
        window->resize(size);
        if (m_options.center && window->screen()) {
            const QRect available = window->screen()->availableGeometry();
            window->setPosition(available.center() - QPoint(size.width() / 2, size.height() / 2));
        }
        if (!m_options.title.isEmpty())
            window->setTitle(m_options.title);
        // Equal limits mean a fixed size, which leaves no room to maximise.
        if (window->minimumSize() != window->maximumSize())
            window->showMaximized();
        else
            window->show();
        window->requestActivate();
        emit shown();
    });
}
