/*
 * Holds the one process-wide record of the mounted root; the page and toast helpers get callbacks
 * that read it when called, not a copy.
 */
#include "core/services/ui_context.h"

#include <QWindow>

UiContext::UiContext()
    : m_pages([this] { return m_navigator.data(); })
    , m_toasts([this] { return isMounted(); }) {}

UiContext& UiContext::instance() {
    static UiContext context;
    return context;
}

QWindow* UiContext::window() const {
    return isMounted() ? qobject_cast<QWindow*>(m_window.data()) : nullptr;
}

const AppLocalizations* UiContext::localizations() const {
    return isMounted() ? m_localizations : nullptr;
}

void UiContext::mount(QObject* navigator, QWindow* window) {
    m_navigator = navigator;
    m_window = window;
    emit m_pages.viewChanged();
}

void UiContext::unmount(QObject* navigator) {
    // A root that goes after another has mounted must not clear the newer one's navigator and
    // window.
    if (m_navigator != navigator)
        return;
    m_navigator = nullptr;
    m_window = nullptr;
    emit m_pages.viewChanged();
}

void UiContext::setLocalizations(const AppLocalizations* localizations) {
    m_localizations = localizations;
}
