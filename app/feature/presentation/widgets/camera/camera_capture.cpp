/*
 * Runs the camera through detached coroutines; those that wait for a result hold a ticket on a
 * lane and look at it again after the wait. A newer ticket or advance() on the lane makes older
 * tickets stale, and m_closed stops what is left once the picture was sent or the dialog
 * dismissed. Listing and switching both end in openCamera(), while closeCamera() makes an open and
 * a capture under way stale. start() comes first and clears m_closed, so it also begins again
 * after a close.
 */
#include "camera_capture.h"

#include "camera/camera_platform_provider.h"
#include "core/utils/detached_task.h"
#include "image_source/picked_image_limit.h"

#include <QFile>

namespace {

QString cameraFailureText(const char* id, const CameraError& error) {
    return qtTrId(id).arg(error.code + QStringLiteral(": ") + error.description);
}

} // namespace

CameraCapture::CameraCapture(QObject* parent)
    : CameraCapture(sharedCameraPlatform(), parent) {}

CameraCapture::CameraCapture(CameraPlatform& platform, QObject* parent)
    : QObject(parent)
    , m_platform(platform) {
    connect(&m_platform, &CameraPlatform::cameraFailed, this, &CameraCapture::onCameraFailed);
}

// Closes through the platform and not through closeCamera(), which would change members and emit
// changed() during destruction.
CameraCapture::~CameraCapture() {
    m_closed = true;
    if (m_ready)
        runDetached(m_platform.close());
}

QStringList CameraCapture::cameraNames() const {
    QStringList names;
    for (const CameraDescription& camera : m_cameras)
        names.append(camera.name);
    return names;
}

// A preview of 1280 by 720 gives about 1.78. Without a size the height is not positive and the
// result is 0, so there is no division by zero.
qreal CameraCapture::previewAspect() const {
    return m_previewSize.height() > 0 ? qreal(m_previewSize.width()) / m_previewSize.height() : 0;
}

void CameraCapture::start() {
    m_closed = false;
    runDetached(listAndOpenFirst());
}

void CameraCapture::selectCamera(int index) {
    if (index < 0 || index >= m_cameras.size())
        return;
    runDetached(switchCamera(index));
}

void CameraCapture::takePicture() {
    if (m_ready && !hasPicture())
        runDetached(capture());
}

void CameraCapture::deletePicture() {
    if (!hasPicture())
        return;
    QFile::remove(m_picture);
    forgetPicture();
}

void CameraCapture::send() {
    if (!hasPicture())
        return;
    if (const std::optional<Effect> refused = PickedImageLimit::refusal(m_picture)) {
        emit effect(*refused);
        return;
    }
    // Copied first, since forgetPicture() clears m_picture; the file itself is left for the
    // receiver of finished().
    const QString picture = m_picture;
    forgetPicture();
    m_closed = true;
    runDetached(closeCamera());
    emit finished(picture);
}

void CameraCapture::dismiss() {
    deletePicture();
    m_closed = true;
    runDetached(closeCamera());
    emit finished(QString());
}

void CameraCapture::attachPreview(QObject* videoSink) {
    m_platform.setPreviewSink(videoSink);
}

QCoro::Task<> CameraCapture::listAndOpenFirst() {
    const RequestTicket ticket(*this, m_choices);
    QList<CameraDescription> cameras;
    try {
        cameras = co_await m_platform.availableCameras();
    } catch (const CameraError& error) {
        if (ticket.isCurrent() && !m_closed)
            emit effect(Effect::toastError(cameraFailureText("camera_failed_list", error)));
        co_return;
    }
    // When no camera is found the dialog stays as it is, without a toast.
    if (!ticket.isCurrent() || m_closed || cameras.isEmpty())
        co_return;
    m_cameras = cameras;
    emit changed();
    co_await openCamera(0);
}

QCoro::Task<> CameraCapture::openCamera(int index) {
    const RequestTicket ticket(*this, m_opens);
    // A picture still being taken belongs to the camera before this one, so its result is dropped.
    m_captures.advance();
    // A copy, as a new listing can replace m_cameras during the wait.
    const CameraDescription camera = m_cameras.value(index);
    m_selected = index;
    emit changed();
    QSize size;
    try {
        size = co_await m_platform.open(camera);
    } catch (const CameraError& error) {
        if (!ticket.isCurrent() || m_closed)
            co_return;
        emit effect(Effect::toastError(cameraFailureText("camera_failed_open", error)));
        resetCamera();
        co_return;
    }
    // A replaced open neither closes the camera nor reports anything: that is left to whatever
    // replaced it.
    if (!ticket.isCurrent())
        co_return;
    if (m_closed) {
        co_await m_platform.close();
        co_return;
    }
    m_ready = size.isValid();
    m_previewSize = size;
    emit changed();
}

QCoro::Task<> CameraCapture::closeCamera() {
    // Advanced before the wait, so that an open or a picture ending during the close cannot change
    // the state again. An error from closing is only logged, and a switch still goes on to open
    // the next camera.
    m_opens.advance();
    m_captures.advance();
    resetCamera();
    try {
        co_await m_platform.close();
    } catch (const CameraError& error) {
        qDebug("Failed to dispose camera: %s: %s", qPrintable(error.code),
               qPrintable(error.description));
    }
}

QCoro::Task<> CameraCapture::switchCamera(int index) {
    const RequestTicket ticket(*this, m_choices);
    co_await closeCamera();
    if (!ticket.isCurrent() || m_closed)
        co_return;
    // Done only after the check, so a switch that was replaced leaves the held picture to the
    // newer one.
    deletePicture();
    co_await openCamera(index);
}

QCoro::Task<> CameraCapture::capture() {
    const RequestTicket ticket(*this, m_captures);
    QString path;
    try {
        path = co_await m_platform.takePicture();
    } catch (const CameraError& error) {
        if (ticket.isCurrent() && !m_closed)
            emit effect(Effect::toastError(cameraFailureText("camera_failed_take", error)));
        co_return;
    }
    if (!ticket.isCurrent() || m_closed) {
        QFile::remove(path); // nobody will see it
        co_return;
    }
    m_picture = path;
    emit changed();
}

void CameraCapture::onCameraFailed(const QString& description) {
    if (m_closed)
        return;
    emit effect(Effect::toastError(qtTrId("camera_failed_running").arg(description)));
    runDetached(reopenFirst());
}

// The check has to come before listAndOpenFirst(), which takes a new ticket on the same lane and
// makes this one stale. A held picture is kept, as nothing on this path deletes it.
QCoro::Task<> CameraCapture::reopenFirst() {
    const RequestTicket ticket(*this, m_choices);
    co_await closeCamera();
    if (ticket.isCurrent() && !m_closed)
        co_await listAndOpenFirst();
}

void CameraCapture::resetCamera() {
    m_ready = false;
    m_previewSize = {};
    // The chosen index stays while cameras are listed, also after a failed open; -1 stands for no
    // camera.
    m_selected = m_cameras.isEmpty() ? -1 : m_selected;
    emit changed();
}

void CameraCapture::forgetPicture() {
    m_picture.clear();
    emit changed();
}
