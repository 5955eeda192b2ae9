/*
 * Drives one camera at a time through a capture session that lives as long as the object, while
 * the camera and its image capture are replaced on each open. Opening closes the previous camera,
 * wires the new one into the session and waits until it is active; pictures need that active
 * state. The preview sink and failure handler are kept apart from the camera, so they may be set
 * before or after opening and survive a close.
 */
#include "qt_media_camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

using namespace std::chrono_literals;

namespace {

// The format with the most pixels: the camera opens at its highest resolution.
QCameraFormat largestFormat(const QCameraDevice& device) {
    QCameraFormat best;
    // Starting below zero lets even a format with no pixels win over none; on a tie the first one
    // stays. A device without formats yields a default QCameraFormat.
    qint64 bestPixels = -1;
    for (const QCameraFormat& format : device.videoFormats()) {
        // Widened before multiplying so the product cannot overflow int: 1920x1080 gives 2073600
        // and beats 1280x720 with 921600.
        const qint64 pixels = qint64(format.resolution().width()) * format.resolution().height();
        if (pixels > bestPixels) {
            best = format;
            bestPixels = pixels;
        }
    }
    return best;
}

QCameraDevice deviceById(const QString& id) {
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (QString::fromUtf8(device.id()) == id)
            return device;
    // An unknown id gives a null device, which open() turns into "not_found".
    return {};
}

} // namespace

QtMediaCamera::QtMediaCamera()
    : m_session(std::make_unique<QMediaCaptureSession>()) {}

QtMediaCamera::~QtMediaCamera() = default;

QCoro::Task<QList<CameraDescription>> QtMediaCamera::availableCameras() {
    QList<CameraDescription> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        cameras.append({QString::fromUtf8(device.id()), device.description()});
    co_return cameras;
}

QCoro::Task<QSize> QtMediaCamera::open(CameraDescription camera) {
    co_await close();
    const QCameraDevice device = deviceById(camera.id);
    if (device.isNull())
        throw CameraError(QStringLiteral("not_found"), camera.name);
    m_camera = std::make_unique<QCamera>(device);
    m_camera->setCameraFormat(largestFormat(device));
    m_capture = std::make_unique<QImageCapture>();
    m_session->setCamera(m_camera.get());
    m_session->setImageCapture(m_capture.get());
    // A sink set before opening is attached here; the QPointer is null if the sink has since been
    // destroyed.
    if (m_sink)
        m_session->setVideoSink(qobject_cast<QVideoSink*>(m_sink.data()));
    QCamera* opened = m_camera.get();
    // The camera itself is the context: the connection ends with it.
    QObject::connect(opened, &QCamera::errorOccurred, opened,
                     [this, opened](QCamera::Error, const QString& text) {
                         // Reports only failures of the current, running camera; one that fails to
                         // start is reported by the exception below instead.
                         if (m_camera.get() == opened && opened->isActive() && m_failed)
                             m_failed(text);
                     });
    opened->start();
    if (!opened->isActive()) {
        const auto outcome = co_await qCoro(opened, &QCamera::activeChanged, 10s);
        // A close or another open may have run during the wait and destroyed this camera, so the
        // pointer is compared before anything is read through it.
        if (m_camera.get() != opened)
            throw CameraError(QStringLiteral("closed"), camera.name);
        if (!outcome || !opened->isActive())
            throw CameraError(QString::number(int(opened->error())), opened->errorString());
    }
    const QSize resolution = opened->cameraFormat().resolution();
    co_return resolution.isValid() ? resolution : QSize(1280, 720);
}

QCoro::Task<QString> QtMediaCamera::takePicture() {
    if (!m_capture || !m_camera || !m_camera->isActive())
        throw CameraError(QStringLiteral("not_open"), QString());
    QImageCapture* capture = m_capture.get();
    const QString path = QDir::temp().filePath(
        QStringLiteral("camera_%1.jpg").arg(QDateTime::currentMSecsSinceEpoch()));
    capture->captureToFile(path);
    const auto saved = co_await qCoro(capture, &QImageCapture::imageSaved, 10s);
    if (!saved)
        throw CameraError(QString::number(int(capture->error())), capture->errorString());
    // The signal carries the capture id and then the file name, hence index 1.
    const QString file = std::get<1>(*saved);
    co_return file;
}

QCoro::Task<> QtMediaCamera::close() {
    if (m_camera)
        m_camera->stop();
    // The session holds plain pointers, so both are detached before their objects are destroyed.
    m_session->setCamera(nullptr);
    m_session->setImageCapture(nullptr);
    m_capture.reset();
    m_camera.reset();
    co_return;
}

void QtMediaCamera::setPreviewSink(QObject* sink) {
    m_sink = sink;
    m_session->setVideoSink(qobject_cast<QVideoSink*>(sink));
}

void QtMediaCamera::setFailureHandler(std::function<void(const QString&)> handler) {
    m_failed = std::move(handler);
}
