#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Carries a tile's choice out of the phone module sheet: the tiles are delegates, which reach
// their sheet only through a name every file can see.
class MenuSheetChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE void choose(int entry) { emit chosen(entry); }

signals:
    void chosen(int entry);
};
