#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>
#include <functional>

// Notices that the X server destroyed the main window behind Qt's back (another client,
// such as a session tool, destroyed it): Qt sees only an unmapped window, as for a minimised
// one, and the program would run on without a window for good. Other platforms' events pass.
class WindowGoneFilter : public QAbstractNativeEventFilter {
public:
    WindowGoneFilter(QWindow* window, std::function<void()> onGone)
        : m_window(window)
        , m_onGone(std::move(onGone)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWindow> m_window;
    std::function<void()> m_onGone;
};
