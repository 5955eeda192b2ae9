#pragma once

#include "core/platform/camera_platform.h"

#include <memory>

class MediaLibrary;

// The cameras of the media library (Qt Multimedia), made on the first call: until then neither
// the library nor Qt Multimedia is loaded. Without the library every call that needs a camera
// throws CameraError "unavailable" with the reason.
class MediaCameraPlatform : public CameraPlatform {
public:
    explicit MediaCameraPlatform(MediaLibrary& library, QObject* parent = nullptr);
    ~MediaCameraPlatform() override;

    QCoro::Task<QList<CameraDescription>> availableCameras() override;
    QCoro::Task<QSize> open(CameraDescription camera) override;
    QCoro::Task<QString> takePicture() override;
    QCoro::Task<> close() override;
    void setPreviewSink(QObject* sink) override;

private:
    // The library's camera platform; null when the library is not usable.
    MediaCamera* camera();
    MediaCamera& usableCamera();

    MediaLibrary& m_library;
    std::unique_ptr<MediaCamera> m_camera;
    bool m_made = false;
};
