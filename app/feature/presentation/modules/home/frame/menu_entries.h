#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the module menus show their entries: the text id and the icon of each desktop entry
// (MenuTabletEnum position) and each phone entry (MenuMobileEnum position). The phone menu's
// page index is its entry's position. Chat has no title and no icon.
class MenuEntries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString tabletLabel(int entry);
    Q_INVOKABLE static QString tabletIcon(int entry);
    Q_INVOKABLE static QString mobileTitle(int entry);
    Q_INVOKABLE static QString mobileIcon(int entry);
    Q_INVOKABLE static bool beta(int entry, bool isMobile);
};
