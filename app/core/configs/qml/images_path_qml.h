#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// ImagesPath for screens: the theme-dependent paths and the URL of any asset path.
class ImagesPathQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImagesPath)
    QML_SINGLETON
    Q_PROPERTY(QString imagePelnariChat READ imagePelnariChat NOTIFY changed)
    Q_PROPERTY(QString iconTokopediaTiktok READ iconTokopediaTiktok NOTIFY changed)
public:
    explicit ImagesPathQml(QObject* parent = nullptr);

    QString imagePelnariChat() const;
    QString iconTokopediaTiktok() const;
    Q_INVOKABLE QUrl url(const QString& path) const;

signals:
    void changed();
};
