#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Which video addresses the chat plays or downloads: http and https only, so a message can
// never make the app read a local file or another scheme.
class VideoAddress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static bool isAllowed(const QUrl& url);
    Q_INVOKABLE bool allowed(const QString& address) const { return isAllowed(QUrl(address)); }
    // The address for a player: empty for one that is not allowed.
    Q_INVOKABLE QUrl playable(const QString& address) const;
};
