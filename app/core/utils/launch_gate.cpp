/*
 * Holds callbacks back until the gate opens, through one-shot connections to the opened signal.
 */
#include "core/utils/launch_gate.h"

LaunchGate& LaunchGate::instance() {
    static LaunchGate gate;
    return gate;
}

void LaunchGate::open() {
    if (m_open)
        return;
    // Set before the signal, so a slot that calls callWhenOpen is served at once.
    m_open = true;
    emit opened();
}

void LaunchGate::callWhenOpen(QObject* context, std::function<void()> whenOpen) {
    if (m_open) {
        whenOpen();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        connect(this, &LaunchGate::opened, context, [connection, whenOpen = std::move(whenOpen)] {
            // Disconnected first, so closing and reopening the gate cannot run the callback twice.
            QObject::disconnect(*connection);
            whenOpen();
        });
}
