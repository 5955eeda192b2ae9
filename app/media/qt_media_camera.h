#pragma once

#include "core/platform/media_camera.h"

#include <QPointer>
#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// The cameras through Qt Multimedia: a capture session with the open camera, its image
// capture and the preview's video sink. Pictures go to the temporary folder.
class QtMediaCamera : public MediaCamera {
public:
    QtMediaCamera();
    ~QtMediaCamera() override;

    QCoro::Task<QList<CameraDescription>> availableCameras() override;
    QCoro::Task<QSize> open(CameraDescription camera) override;
    QCoro::Task<QString> takePicture() override;
    QCoro::Task<> close() override;
    void setPreviewSink(QObject* sink) override;
    void setFailureHandler(std::function<void(const QString&)> handler) override;

private:
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    QPointer<QObject> m_sink;
    std::function<void(const QString&)> m_failed;
};
