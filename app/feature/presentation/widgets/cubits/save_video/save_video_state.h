#pragma once

#include "core/constants/enums/data_status_enum.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Saving one chat video to a chosen path: idle, loading, done or failed (the text to show).
struct SaveVideoState {
    Q_GADGET
    QML_VALUE_TYPE(saveVideoState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool success READ success)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool success() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }

    bool operator==(const SaveVideoState&) const = default;
};
