#pragma once

#include "feature/domain/entities/quick_reply/quick_reply_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The outcome of the last template write: under way, added, edited (with the template as it
// was handed in), deleted (with the deleted template) or failed with its text. It stays until
// the next write starts.
struct UpdateQuickReplyState {
    Q_GADGET
    QML_VALUE_TYPE(updateQuickReplyState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool saved READ saved)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool outcomeUnknown MEMBER outcomeUnknown)
    Q_PROPERTY(QVariant quickReply READ quickReplyMap)
public:
    enum Kind { init, writing, added, edited, deleted, failedWrite };
    Q_ENUM(Kind)

    Kind kind = init;
    // added: "Success"; failedWrite: the failure's text.
    QString message;
    // failedWrite without an answer: the write may have been stored (`message` says so).
    bool outcomeUnknown = false;
    std::optional<QuickReplyEntity> quickReply;

    bool loading() const { return kind == writing; }
    bool saved() const { return kind == added || kind == edited; }
    bool failed() const { return kind == failedWrite; }
    QVariant quickReplyMap() const {
        return quickReply ? QVariant(quickReply->toVariantMap()) : QVariant();
    }

    bool operator==(const UpdateQuickReplyState&) const = default;
};
