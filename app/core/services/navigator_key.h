#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The process-wide handle of the root navigator. Services without a screen of their own use
// it to show toasts and to replace the page stack. The app root registers itself when it is
// mounted; before that there is no context and every request answers false.
class NavigatorKey : public QObject {
    Q_OBJECT
public:
    enum class ToastKind { success, error, info };

    static NavigatorKey& instance();

    bool hasContext() const { return !m_root.isNull(); }
    QObject* root() const { return m_root; }
    void attachRoot(QObject* root);
    void detachRoot(QObject* root);

    // Replaces every page with the page of `route`. False when no root is mounted.
    bool replaceStack(const QString& route);
    // Shows an in-window toast. False when no root is mounted.
    bool showToast(ToastKind kind, const QString& text);

signals:
    void replaceStackRequested(const QString& route);
    void toastRequested(int kind, const QString& text);

private:
    QPointer<QObject> m_root;
};
