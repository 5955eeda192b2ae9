#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Ties the app root to the process-wide services: hands the main window to the window
// manager, feeds the layout scale with the window size, mounts the root navigator as the UI
// context and carries the context's page requests to the navigator.
class AppRoot : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QQuickItem* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    // The sign-in page's route: the page that ends a session.
    Q_PROPERTY(QString signInRoute READ signInRoute CONSTANT)
public:
    explicit AppRoot(QObject* parent = nullptr);
    ~AppRoot() override;

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);
    QQuickItem* navigator() const { return m_navigator; }
    void setNavigator(QQuickItem* navigator);
    static QString signInRoute();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void windowChanged();
    void navigatorChanged();
    // A service asked for every page to be replaced by the page at `route`.
    void replaceStackRequested(const QString& route);
    // ... for every page above the first one to go.
    void popToFirstPageRequested();

private:
    void feedWindowSize();
    void mountNavigator();

    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_navigator;
    bool m_complete = false;
};
