#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Page moves of the start checks and sign-in, and the "pnchat" links that reach the sign-in
// page: the launch link is looked at once per process (by the first sign-in page, or given up
// when start-up goes past sign-in), later links whenever they arrive.
class AuthNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AuthNavigation& instance();
    static AuthNavigation* create(QQmlEngine*, QJSEngine*);

    // The forgot-password page.
    Q_INVOKABLE static QString forgotPasswordRoute();
    // The set-password page that an activation or reset link's key opens.
    Q_INVOKABLE static QString setPasswordRoute();

    // The sign-in page looks at the launch link once, while it is still pending. Later links
    // reach the page through LinkSource.
    Q_INVOKABLE void openLaunchLink();
    // Start-up went on to a signed-in page: the launch link is no longer for sign-in.
    static void dropLaunchLink();
    // The launch link has not been looked at yet (true when the process starts).
    static bool launchLinkPending();
    // For a fresh process in tests.
    static void resetLaunchLink();

    // Writes "Sign-in page shown" to the log once the window has shown its first frame with
    // `page`; once per process (the start-up benchmark reads it).
    Q_INVOKABLE void logFirstFrame(QQuickItem* page);

    // Handles one link as the sign-in page does: the window comes to the front, and an
    // activation or reset link asks for the set-password page.
    Q_INVOKABLE void openAppLink(const QUrl& link);

signals:
    void setPasswordRequested(const QString& key, bool isNew);

private:
    AuthNavigation() = default;
    bool m_firstFrameLogged = false;
};
