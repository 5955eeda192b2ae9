#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the latest profile save went. A failure carries the text for the user; every
// publication carries its time, so two failures in a row are both seen.
struct EditProfileState {
    Q_GADGET
    QML_VALUE_TYPE(editProfileState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool success READ success)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum class Status { initial, loading, success, failed };

    Status status = Status::initial;
    QString message;
    qint64 time = 0;

    bool loading() const { return status == Status::loading; }
    bool success() const { return status == Status::success; }
    bool failed() const { return status == Status::failed; }

    bool operator==(const EditProfileState&) const = default;
};
