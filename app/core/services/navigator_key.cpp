#include "core/services/navigator_key.h"

NavigatorKey& NavigatorKey::instance() {
    static NavigatorKey key;
    return key;
}

void NavigatorKey::attachRoot(QObject* root) {
    m_root = root;
}

void NavigatorKey::detachRoot(QObject* root) {
    if (m_root == root)
        m_root = nullptr;
}

bool NavigatorKey::replaceStack(const QString& route) {
    if (!hasContext())
        return false;
    emit replaceStackRequested(route);
    return true;
}

bool NavigatorKey::showToast(ToastKind kind, const QString& text) {
    if (!hasContext())
        return false;
    emit toastRequested(static_cast<int>(kind), text);
    return true;
}
