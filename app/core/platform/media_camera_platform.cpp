/*
 * Forwards camera calls to a camera object that the media library makes on first need. camera()
 * makes it and may return null, while usableCamera() turns null into a CameraError for the calls
 * that cannot go on without one. The library is held by reference and must outlive this object.
 */
#include "core/platform/media_camera_platform.h"

#include "core/platform/media_library.h"

MediaCameraPlatform::MediaCameraPlatform(MediaLibrary& library, QObject* parent)
    : CameraPlatform(parent)
    , m_library(library) {}

MediaCameraPlatform::~MediaCameraPlatform() = default;

MediaCamera* MediaCameraPlatform::camera() {
    if (!m_made) {
        // Set before the attempt, so a failed one is not repeated: later calls get null straight
        // away.
        m_made = true;
        m_camera = m_library.makeCamera();
        if (m_camera)
            m_camera->setFailureHandler(
                [this](const QString& description) { emit cameraFailed(description); });
    }
    return m_camera.get();
}

MediaCamera& MediaCameraPlatform::usableCamera() {
    if (MediaCamera* made = camera())
        return *made;
    throw CameraError(QStringLiteral("unavailable"), m_library.errorString());
}

QCoro::Task<QList<CameraDescription>> MediaCameraPlatform::availableCameras() {
    co_return co_await usableCamera().availableCameras();
}

QCoro::Task<QSize> MediaCameraPlatform::open(CameraDescription camera) {
    co_return co_await usableCamera().open(std::move(camera));
}

QCoro::Task<QString> MediaCameraPlatform::takePicture() {
    co_return co_await usableCamera().takePicture();
}

QCoro::Task<> MediaCameraPlatform::close() {
    // Nothing is open before the first camera call.
    if (m_camera)
        co_await m_camera->close();
}

void MediaCameraPlatform::setPreviewSink(QObject* sink) {
    // Without a camera the sink is dropped silently, where the other calls would throw.
    if (MediaCamera* made = camera())
        made->setPreviewSink(sink);
}
