/*
 * Turns navigation and toast requests into signals for the mounted root to carry out. The calls
 * depend on m_root, a QPointer that becomes null when the root is destroyed, even without
 * detachRoot().
 */
#include "core/services/navigator_key.h"

#include <QWindow>

NavigatorKey& NavigatorKey::instance() {
    static NavigatorKey key;
    return key;
}

QWindow* NavigatorKey::window() const {
    return hasContext() ? qobject_cast<QWindow*>(m_window.data()) : nullptr;
}

const AppLocalizations* NavigatorKey::localizations() const {
    return hasContext() ? m_localizations : nullptr;
}

void NavigatorKey::attachRoot(QObject* root, QWindow* window) {
    m_root = root;
    m_window = window;
}

// If root B was attached after A, a late detachRoot(A) must not clear B's registration.
void NavigatorKey::detachRoot(QObject* root) {
    if (m_root != root)
        return;
    m_root = nullptr;
    m_window = nullptr;
}

void NavigatorKey::setLocalizations(const AppLocalizations* localizations) {
    m_localizations = localizations;
}

bool NavigatorKey::replaceStack(const QString& route) {
    if (!hasContext())
        return false;
    emit replaceStackRequested(route);
    // True means the request was emitted, not that the page was shown.
    return true;
}

bool NavigatorKey::popToFirstPage() {
    if (!hasContext())
        return false;
    emit popToFirstPageRequested();
    return true;
}

bool NavigatorKey::showToast(ToastKind kind, const QString& text, int seconds) {
    if (!hasContext())
        return false;
    emit toastRequested(static_cast<int>(kind), text, seconds);
    return true;
}
