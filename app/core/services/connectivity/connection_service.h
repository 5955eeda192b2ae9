#pragma once

#include <QObject>
#include <functional>

class ConnectivityChecker;

// Tells the user when the internet is lost: one information toast per loss, never for the
// status found by the first check after listening() (starting offline shows nothing), and
// nothing when it returns.
class ConnectionService : public QObject {
    Q_OBJECT
public:
    using ShowLoss = std::function<void()>;

    // `showLoss` defaults to the in-window toast "No internet connection".
    explicit ConnectionService(ConnectivityChecker& checker, ShowLoss showLoss = {},
                               QObject* parent = nullptr);
    ~ConnectionService() override;

    // Starts (again) watching; a second call starts over with a fresh first status.
    void listening();
    void stopListening();

    static void showNoInternetToast();

private:
    void onStatus(bool reachable);

    ConnectivityChecker& m_checker;
    ShowLoss m_showLoss;
    bool m_listening = false;
    bool m_firstStatus = true;
};
