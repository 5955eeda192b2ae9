#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AppLocalizations;
class QWindow;

// The process-wide handle of the root navigator. Services without a screen of their own use
// it to pick localised texts, show toasts, replace the page stack and read the brightness of
// the root window. The app root registers itself when its navigator is mounted; before that
// there is no context: requests answer false and lookups give nothing.
class NavigatorKey : public QObject {
    Q_OBJECT
public:
    enum class ToastKind { success, error, info };
    static constexpr int defaultToastSeconds = 3;

    static NavigatorKey& instance();

    bool hasContext() const { return !m_root.isNull(); }
    QObject* root() const { return m_root; }
    // The window that holds the root navigator, or none without a context.
    QWindow* window() const;
    // The texts of the root's locale, or none without a context.
    const AppLocalizations* localizations() const;

    void attachRoot(QObject* root, QWindow* window = nullptr);
    void detachRoot(QObject* root);
    // The root's locale; it outlives any single registration of the root.
    void setLocalizations(const AppLocalizations* localizations);

    // Replaces every page with the page of `route` (a QML component URL). False when no root
    // is mounted.
    bool replaceStack(const QString& route);
    // Removes every page above the first one, at once. False when no root is mounted.
    bool popToFirstPage();
    // Shows an in-window toast for `seconds` (info toasts keep their own 4 s). False when no
    // root is mounted.
    bool showToast(ToastKind kind, const QString& text, int seconds = defaultToastSeconds);

signals:
    void replaceStackRequested(const QString& route);
    void popToFirstPageRequested();
    void toastRequested(int kind, const QString& text, int seconds);

private:
    QPointer<QObject> m_root;
    QPointer<QObject> m_window;
    const AppLocalizations* m_localizations = nullptr;
};
