/*
 * Turns the status changes of a shared ConnectivityChecker into a call of m_showLoss, by default a
 * toast. Listening counts as one watcher of the checker, which must outlive this object because
 * the destructor still gives that watcher back.
 */
#include "core/services/connectivity/connection_service.h"

#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/ui_context.h"
#include "l10n/app_localizations.h"

ConnectionService::ConnectionService(ConnectivityChecker& checker, ShowLoss showLoss,
                                     QObject* parent)
    : QObject(parent)
    , m_checker(checker)
    , m_showLoss(showLoss ? std::move(showLoss) : ShowLoss(showNoInternetToast)) {}

ConnectionService::~ConnectionService() {
    stopListening();
}

void ConnectionService::listening() {
    stopListening();
    // A checker that others watch already has its first status: the next one is a change.
    m_firstStatus = !m_checker.status().has_value();
    m_listening = true;
    // Connected before addWatcher(), which starts a check at once, so that its result cannot be
    // missed.
    connect(&m_checker, &ConnectivityChecker::statusChanged, this, &ConnectionService::onStatus);
    m_checker.addWatcher();
}

void ConnectionService::stopListening() {
    // Keeps addWatcher() and removeWatcher() paired however often this is called.
    if (!m_listening)
        return;
    m_listening = false;
    disconnect(&m_checker, nullptr, this, nullptr);
    m_checker.removeWatcher();
}

void ConnectionService::onStatus(bool reachable) {
    // Any status uses up the first-status exemption: with it set, the sequence false, true, false
    // shows only the second loss.
    const bool first = m_firstStatus;
    m_firstStatus = false;
    if (!reachable && !first)
        m_showLoss();
}

void ConnectionService::showNoInternetToast() {
    UiContext& context = UiContext::instance();
    // Without localizations there is no text to show, so the loss passes silently.
    if (!context.localizations())
        return;
    context.toasts().show(ToastRequests::Kind::info,
                          context.localizations()->text("no_internet_connection"));
}
