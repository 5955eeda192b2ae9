/*
 * Sends notifications as asynchronous Notify calls and files each launch payload under the number
 * the server replies with. The server's later signals use that number: an invoked action looks the
 * payload up and emits it, a closed notification drops it.
 */
#include "core/services/notifications/dbus_desktop_notifier.h"

#include "core/utils/string_extension.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DbusDesktopNotifier::DbusDesktopNotifier(BusConnector connectBus, QString appName, QString iconPath,
                                         QObject* parent)
    : DesktopNotifier(parent)
    , m_connectBus(std::move(connectBus))
    , m_appName(std::move(appName))
    , m_iconPath(std::move(iconPath)) {}

QDBusConnection& DbusDesktopNotifier::bus() {
    if (m_bus)
        return *m_bus;
    // The connection is kept even if it is not connected, so the connector is called once. Without
    // a connector, an unconnected bus makes show() return false.
    m_bus = m_connectBus ? m_connectBus() : QDBusConnection(QString());
    if (m_bus->isConnected()) {
        // Slots are matched by their signature text, so a changed parameter list must be changed
        // here too.
        m_bus->connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(onActionInvoked(uint, QString)));
        m_bus->connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(onClosed(uint, uint)));
    }
    return *m_bus;
}

// The text is cut before it is escaped, as a later cut could split an escape sequence.
QString DbusDesktopNotifier::bodyMarkup(const QString& text) {
    // A notification shows a few lines: a buyer's megabyte-long message is not sent whole.
    return StringExtension::excerpt(text, 1000).toHtmlEscaped();
}

bool DbusDesktopNotifier::show(const DesktopNotification& notification) {
    if (!bus().isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("category"), QStringLiteral("im.received"));
    hints.insert(QStringLiteral("suppress-sound"), notification.silent);
    // Order and types follow the Notify signature: 0 asks for a new notification instead of
    // replacing one, -1 leaves the expiry to the server, and actions come in pairs of key and
    // label.
    call << m_appName << uint(0) << m_iconPath << notification.title
         << bodyMarkup(notification.body) << QStringList{QStringLiteral("default"), QString()}
         << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, payload = notification.launchPayload](QDBusPendingCallWatcher* done) {
                // The number is known only now, after show() has returned true; an error reply
                // stores no payload.
                const QDBusPendingReply<uint> reply = *done;
                if (!reply.isError())
                    m_payloads.insert(reply.value(), payload);
                done->deleteLater();
            });
    return true;
}

void DbusDesktopNotifier::onActionInvoked(uint id, const QString& action) {
    const auto found = m_payloads.constFind(id);
    // Numbers without a stored payload are ignored, as are actions other than the click.
    if (found == m_payloads.constEnd() || action != QLatin1String("default"))
        return;
    emit activated(found.value());
}

void DbusDesktopNotifier::onClosed(uint id, uint) {
    m_payloads.remove(id);
}
