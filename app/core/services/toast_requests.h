#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Toasts asked for by code without a screen of its own (UiContext::toasts()); the app root's
// toast layer shows them. A request answers false while no root is mounted.
class ToastRequests : public QObject {
    Q_OBJECT
public:
    enum class Kind { success, error, info };
    static constexpr int defaultSeconds = 3;

    explicit ToastRequests(std::function<bool()> mounted)
        : m_mounted(std::move(mounted)) {}

    // Shows an in-window toast for `seconds` (info toasts keep their own 4 s).
    bool show(Kind kind, const QString& text, int seconds = defaultSeconds);

signals:
    void toastRequested(int kind, const QString& text, int seconds);

private:
    std::function<bool()> m_mounted;
};
