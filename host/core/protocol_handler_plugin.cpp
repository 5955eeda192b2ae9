/*
 * Passes later launches to the listeners of launchReceived and holds them while there are none. A
 * launch is emitted at once if someone is connected; otherwise it is queued, and connecting a
 * listener schedules the queue's delivery from the event loop.
 */
#include "protocol_handler_plugin.h"

#include "link_channel.h"

#include <QMetaMethod>
#include <QTimer>

namespace {

// A start that nobody hears of is dropped once this many wait.
constexpr qsizetype maxPendingLaunches = 16;

} // namespace

ProtocolHandlerPlugin::ProtocolHandlerPlugin(QStringList initialArguments, QObject* engine)
    : QObject(engine)
    , m_initialArguments(std::move(initialArguments)) {
    setObjectName(QLatin1String(linkChannel::objectName));
}

void ProtocolHandlerPlugin::deliverLaunch(const QStringList& arguments) {
    if (isSignalConnected(QMetaMethod::fromSignal(&ProtocolHandlerPlugin::launchReceived))) {
        emit launchReceived(arguments);
        return;
    }
    // With the queue full, the new launch is dropped and the earlier ones stay.
    if (m_pending.size() < maxPendingLaunches)
        m_pending.append(arguments);
}

void ProtocolHandlerPlugin::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&ProtocolHandlerPlugin::launchReceived) &&
        !m_pending.isEmpty())
        // After the listener's connect call has returned.
        QTimer::singleShot(0, this, &ProtocolHandlerPlugin::flushPending);
}

void ProtocolHandlerPlugin::flushPending() {
    // Emptied before emitting, so a second scheduled flush finds nothing to repeat and the list
    // being walked cannot change.
    const QList<QStringList> pending = std::exchange(m_pending, {});
    for (const QStringList& arguments : pending)
        emit launchReceived(arguments);
}
