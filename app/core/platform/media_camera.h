#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <stdexcept>

class QObject;

struct CameraDescription {
    QString id;
    QString name;
    bool operator==(const CameraDescription&) const = default;
};

// A failure of the camera platform, with the platform's code and description.
class CameraError : public std::runtime_error {
public:
    CameraError(QString code, QString description)
        : std::runtime_error(description.toStdString())
        , code(std::move(code))
        , description(std::move(description)) {}
    QString code;
    QString description;
};

// The cameras as the media library provides them (libapp_media, which links Qt Multimedia):
// the same calls as CameraPlatform without being a QObject, so that the library shares no
// meta-object with the application. A running camera's failure goes to the failure handler.
// Failures throw CameraError.
class MediaCamera {
public:
    virtual ~MediaCamera() = default;

    virtual QCoro::Task<QList<CameraDescription>> availableCameras() = 0;
    virtual QCoro::Task<QSize> open(CameraDescription camera) = 0;
    virtual QCoro::Task<QString> takePicture() = 0;
    virtual QCoro::Task<> close() = 0;
    virtual void setPreviewSink(QObject* sink) = 0;
    // Called with the description when the open camera fails while running.
    virtual void setFailureHandler(std::function<void(const QString&)> handler) = 0;
};
