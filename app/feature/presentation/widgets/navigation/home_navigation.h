#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Where the home frames send the user: after sign-out, every page gives way to the sign-in
// page; the guide opens in the system's browser (its address is a deployment setting;
// without one the link toast says it cannot be opened); a link handed
// over by a later start brings the window to the front.
class HomeNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The sign-in page, which every page gives way to after sign-out.
    Q_INVOKABLE static QString signInRoute();
    Q_INVOKABLE static void openGuide();
    // Closes every page above the home page and every pop-up of the window that shows `from`.
    Q_INVOKABLE static void closeAboveHome(QQuickItem* from);
    // Shows the main window (restored when minimised) in front of the others.
    Q_INVOKABLE static void bringToFront();
};
