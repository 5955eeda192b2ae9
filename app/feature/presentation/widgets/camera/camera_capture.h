#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/request_ticket.h"
#include "core/platform/camera_platform.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The camera dialog's state machine: lists the cameras, opens the first, takes, deletes and
// hands over pictures, switches cameras, and reopens the first camera after a running camera
// fails. One platform call at a time is awaited; a result that arrives after the capture was
// closed, or after a newer open or close, is dropped, as is the rest of a listing or switch
// that a newer one replaced.
class CameraCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList cameraNames READ cameraNames NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(qreal previewAspect READ previewAspect NOTIFY changed)
    Q_PROPERTY(QString picturePath READ picturePath NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
public:
    explicit CameraCapture(QObject* parent = nullptr); // QML: the locator's camera platform
    CameraCapture(CameraPlatform& platform, QObject* parent = nullptr);
    ~CameraCapture() override;

    QStringList cameraNames() const;
    int selectedIndex() const { return m_selected; }
    // Open, ready and with a preview size: the live preview and "Take" are offered.
    bool ready() const { return m_ready; }
    qreal previewAspect() const;
    const QString& picturePath() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isEmpty(); }

    Q_INVOKABLE void start();
    // Closes the open camera, discards the held picture and opens the chosen one.
    Q_INVOKABLE void selectCamera(int index);
    Q_INVOKABLE void takePicture();
    // Removes the held picture's file; the live preview returns.
    Q_INVOKABLE void deletePicture();
    // Hands the held picture over through finished() and closes the camera; the file stays.
    // A picture over the image limit (2 MiB) is refused with the size toast and kept.
    Q_INVOKABLE void send();
    // The header's close: deletes the held picture, closes the camera, finished("").
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void attachPreview(QObject* videoSink);

signals:
    void changed();
    void finished(const QString& picturePath);
    // A toast for the dialog to show.
    void effect(const Effect& effect);

private:
    QCoro::Task<> listAndOpenFirst();
    QCoro::Task<> openCamera(int index);
    QCoro::Task<> closeCamera();
    QCoro::Task<> switchCamera(int index);
    QCoro::Task<> capture();
    QCoro::Task<> reopenFirst();
    void onCameraFailed(const QString& description);
    void resetCamera();
    void forgetPicture();

    CameraPlatform& m_platform;
    QList<CameraDescription> m_cameras;
    int m_selected = -1;
    bool m_ready = false;
    QSize m_previewSize;
    QString m_picture;
    // Opens; a close or a newer open replaces the one under way.
    RequestLane m_opens;
    // Pictures; a newer picture, open or close replaces the one under way.
    RequestLane m_captures;
    // Listings and switches, each of which ends in an open.
    RequestLane m_choices;
    bool m_closed = false;
};
