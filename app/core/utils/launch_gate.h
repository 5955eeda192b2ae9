#pragma once

#include <QObject>

// Open once the start-up steps that run behind the splash (secret store, box store, realtime
// services...) are done. The splash's start checks wait for it before their first request.
// Open by default: a program or test that never runs the launch sequence does not wait.
class LaunchGate : public QObject {
    Q_OBJECT
public:
    static LaunchGate& instance();

    bool isOpen() const { return m_open; }
    void close() { m_open = false; }
    void open();

    // Calls `whenOpen` now if the gate is open, else once it opens (not if `context` is gone).
    void callWhenOpen(QObject* context, std::function<void()> whenOpen);

signals:
    void opened();

private:
    bool m_open = true;
};
