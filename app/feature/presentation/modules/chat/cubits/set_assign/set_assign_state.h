#pragma once

#include "feature/domain/entities/tag/tag_response_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Saving a conversation's tag and assignment: init, loading, success (the buyer, the server's
// saved values and whether the call changed the tag or the assignment) or failed. With
// `lostAnswer` the save's answer was lost and the text says the change may have been saved; a
// success then carries what the server holds, read again, and a failure that it could not be
// read.
struct SetAssignState {
    Q_GADGET
    QML_VALUE_TYPE(setAssignState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(bool isTagChange MEMBER isTagChange)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool lostAnswer MEMBER lostAnswer)
    Q_PROPERTY(QVariant response READ responseValue)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    qint64 buyerId = 0;
    std::optional<TagResponseEntity> response;
    bool isTagChange = false;
    QString message;
    bool lostAnswer = false;

    QVariant responseValue() const {
        return response ? QVariant(response->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const SetAssignState&) const = default;
};
