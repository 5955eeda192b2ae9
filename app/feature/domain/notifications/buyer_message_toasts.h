#pragma once

class AccountHelper;
class NotificationService;
struct DesktopNotification;
struct NotificationEntity;
class QString;

// A buyer's message as a desktop notification with the user's ringtone: title and body of
// the record ("-" for a missing body), the JSON text of its data as the launch payload, and
// the chosen sound (the system's own for no settings, no choice or an unknown one).
class BuyerMessageToasts {
public:
    BuyerMessageToasts(NotificationService& service, AccountHelper& account);

    void show(const NotificationEntity& notification);

    static DesktopNotification desktopForm(const NotificationEntity& notification);
    // The chosen ringtone's file below assets/, or empty for the system's sound.
    QString chosenSound() const;

private:
    NotificationService& m_service;
    AccountHelper& m_account;
};
