#pragma once

#include "core/platform/camera_platform.h"

#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

// Cameras prepared by the test; records every call. Pictures are real picture files of a chosen
// size in a private folder.
class RecordingCameraPlatform : public CameraPlatform {
public:
    QList<CameraDescription> cameras;
    QSize previewSize{1280, 720};
    qint64 pictureBytes = 1000;
    // The next open of this camera id fails.
    QString failOpen;
    QStringList calls;
    QStringList pictures;

    QCoro::Task<QList<CameraDescription>> availableCameras() override {
        calls.append(QStringLiteral("list"));
        const QList<CameraDescription> answer = cameras;
        co_return answer;
    }
    QCoro::Task<QSize> open(CameraDescription camera) override {
        calls.append(QStringLiteral("open ") + camera.id);
        if (camera.id == failOpen) {
            failOpen.clear();
            throw CameraError(QStringLiteral("busy"), QStringLiteral("in use"));
        }
        m_open = camera.id;
        const QSize size = previewSize;
        co_return size;
    }
    QCoro::Task<QString> takePicture() override {
        calls.append(QStringLiteral("take ") + m_open);
        const QString path =
            m_folder.filePath(QStringLiteral("picture%1.jpg").arg(pictures.size()));
        // A real picture, padded to the asked size.
        QImage image(320, 180, QImage::Format_RGB32);
        image.fill(QColor(70, 130, 180));
        image.save(path, "JPG");
        QFile file(path);
        if (file.open(QIODevice::Append) && file.size() < pictureBytes)
            file.write(QByteArray(pictureBytes - file.size(), '\0'));
        pictures.append(path);
        co_return path;
    }
    QCoro::Task<> close() override {
        calls.append(QStringLiteral("close ") + m_open);
        m_open.clear();
        co_return;
    }
    void setPreviewSink(QObject*) override {}

    void fail(const QString& description) { emit cameraFailed(description); }

private:
    QTemporaryDir m_folder;
    QString m_open;
};
