#pragma once

#include "core/platform/window_options.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

// The desktop window manager of the main window. Start-up configures it before the app root
// exists; the root attaches its window later, and the show step then runs on that window.
class MainWindowController : public QObject {
    Q_OBJECT
public:
    static MainWindowController& instance();

    QWindow* window() const { return m_window; }
    void attachWindow(QWindow* window);
    void detachWindow(QWindow* window);

    void setOptions(const WindowOptions& options) { m_options = options; }
    const WindowOptions& options() const { return m_options; }

    // Remembered, and applied to the window whenever one is attached.
    void setTitleBarDark(bool dark);
    bool titleBarDark() const { return m_titleBarDark; }

    // Asks for the show step: centre, sizes and title, then maximise, show and focus. It runs
    // once a window is attached, and only once per request.
    void requestShow();

signals:
    void shown();

private:
    void showIfReady();

    QPointer<QWindow> m_window;
    WindowOptions m_options;
    bool m_titleBarDark = false;
    bool m_showRequested = false;
};
