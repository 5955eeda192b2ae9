#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Saves a chat video into the file the user chose, with progress. The body goes through a
// QSaveFile: the chosen file is replaced only when the whole video arrived, and stays as it was
// after a failure. Only http(s) addresses are fetched.
class VideoDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
public:
    enum Status { Idle, Loading, Success, Failed };
    Q_ENUM(Status)

    explicit VideoDownload(QObject* parent = nullptr); // the shared network manager
    VideoDownload(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~VideoDownload() override;

    int status() const { return m_status; }
    const QString& message() const { return m_message; }
    // 0 to 1; -1 while the size is unknown.
    qreal progress() const { return m_progress; }

    Q_INVOKABLE void start(const QString& address, const QString& savePath);

signals:
    void changed();

private:
    void fail();
    void finish();

    QNetworkAccessManager& m_network;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    int m_status = Idle;
    QString m_message;
    qreal m_progress = 0;
};
