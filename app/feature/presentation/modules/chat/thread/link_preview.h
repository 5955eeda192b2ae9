#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LinkPreviewClient;

// The preview of one link for a message bubble: set `link` (as found in the text); `title`,
// `description` and `image` follow once the page was read, `loaded` once it was tried.
class LinkPreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY previewChanged)
    Q_PROPERTY(QString title READ title NOTIFY previewChanged)
    Q_PROPERTY(QString description READ description NOTIFY previewChanged)
    Q_PROPERTY(QString image READ image NOTIFY previewChanged)
public:
    explicit LinkPreview(QObject* parent = nullptr);
    LinkPreview(LinkPreviewClient& client, QObject* parent = nullptr);

    QString link() const { return m_link; }
    void setLink(const QString& link);
    bool loaded() const { return m_loaded; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString image() const { return m_image; }

signals:
    void linkChanged();
    void previewChanged();

private:
    void show();

    LinkPreviewClient& m_client;
    QString m_link;
    QUrl m_address;
    bool m_loaded = false;
    QString m_title;
    QString m_description;
    QString m_image;
};
