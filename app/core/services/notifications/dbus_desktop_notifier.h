#pragma once

#include <functional>
#include <optional>

#include "core/services/notifications/desktop_notifier.h"

#include <QDBusConnection>
#include <QHash>

// Notifications through org.freedesktop.Notifications on the session bus. The body is
// markup to many servers, so its text is escaped; a click ("default" action) hands back the
// notification's launch payload. The bus is connected for the first notification, not
// before: a start that shows none never opens the connection (nor its thread).
class DbusDesktopNotifier : public DesktopNotifier {
    Q_OBJECT
public:
    using BusConnector = std::function<QDBusConnection()>;

    DbusDesktopNotifier(BusConnector connectBus, QString appName, QString iconPath,
                        QObject* parent = nullptr);

    bool show(const DesktopNotification& notification) override;

    // Notifications the server has numbered and not closed yet.
    int openNotifications() const { return static_cast<int>(m_payloads.size()); }

    // The body as markup-safe text.
    static QString bodyMarkup(const QString& text);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    // The bus, connected and listened to on the first call.
    QDBusConnection& bus();

    BusConnector m_connectBus;
    std::optional<QDBusConnection> m_bus;
    QString m_appName;
    QString m_iconPath;
    QHash<uint, QString> m_payloads;
};
