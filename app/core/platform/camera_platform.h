#pragma once

#include "core/platform/media_camera.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

// The cameras of the computer: one open camera at a time, opened at its highest resolution
// without sound. Failures throw CameraError.
class CameraPlatform : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QCoro::Task<QList<CameraDescription>> availableCameras() = 0;
    // Opens the camera (closing any other) and waits until it is ready; the preview size.
    virtual QCoro::Task<QSize> open(CameraDescription camera) = 0;
    // A picture of the open camera, written to a new file; its path.
    virtual QCoro::Task<QString> takePicture() = 0;
    virtual QCoro::Task<> close() = 0;
    // Where the open camera's live picture goes: a QVideoSink (a VideoOutput's videoSink).
    virtual void setPreviewSink(QObject* sink) = 0;

signals:
    // The open camera failed while running.
    void cameraFailed(const QString& description);
};
