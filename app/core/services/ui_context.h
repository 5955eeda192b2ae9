#pragma once

#include "core/services/page_navigator.h"
#include "core/services/toast_requests.h"

#include <QObject>
#include <QPointer>

class AppLocalizations;
class QWindow;

// The process's current UI context: the mounted app root's window, the texts of its locale,
// and the pieces that reach its screen (pages, toasts) for code without a screen of its own.
// The app root mounts itself with its navigator; before that, and after it went, nothing is
// mounted: lookups give nothing and requests answer false.
class UiContext : public QObject {
    Q_OBJECT
public:
    static UiContext& instance();

    bool isMounted() const { return !m_navigator.isNull(); }
    // The window that shows the app root, or none while nothing is mounted.
    QWindow* window() const;
    // The texts of the root's locale, or none while nothing is mounted.
    const AppLocalizations* localizations() const;

    PageNavigator& pages() { return m_pages; }
    ToastRequests& toasts() { return m_toasts; }

    // `navigator` is the app root's page stack.
    void mount(QObject* navigator, QWindow* window = nullptr);
    void unmount(QObject* navigator);
    // The root's locale; it outlives any single mounting of the root.
    void setLocalizations(const AppLocalizations* localizations);

private:
    UiContext();

    QPointer<QObject> m_navigator;
    QPointer<QObject> m_window;
    const AppLocalizations* m_localizations = nullptr;
    PageNavigator m_pages;
    ToastRequests m_toasts;
};
