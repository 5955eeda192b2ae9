#pragma once

#include <QObject>

class ConnectivityChecker;

// Tells when the internet is lost: `internetLost` once per loss, never for the status found
// by the first check after listening() (starting offline tells nothing), and nothing when it
// returns. The app root shows it as the information toast "No internet connection".
class ConnectionService : public QObject {
    Q_OBJECT
public:
    explicit ConnectionService(ConnectivityChecker& checker, QObject* parent = nullptr);
    ~ConnectionService() override;

    // Starts (again) watching; a second call starts over with a fresh first status.
    void listening();
    void stopListening();

signals:
    void internetLost();

private:
    void onStatus(bool reachable);

    ConnectivityChecker& m_checker;
    bool m_listening = false;
    bool m_firstStatus = true;
};
