#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

class Clock;

// The home frames' back rule: a back request is refused (the frame shows "press again to
// exit") unless it comes at most one second after the last refused one, inclusive; then the
// application exits. A refused request restarts the second.
class BackPressGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr std::chrono::milliseconds window{1000};

    explicit BackPressGate(QObject* parent = nullptr);
    BackPressGate(Clock& clock, QObject* parent = nullptr);

    // True when the application should exit now.
    Q_INVOKABLE bool press();

private:
    Clock& m_clock;
    std::optional<std::chrono::milliseconds> m_lastRefused;
};
