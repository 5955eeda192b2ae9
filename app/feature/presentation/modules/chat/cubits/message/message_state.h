#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One step of a write on a single message: the kind names the step, `message` the message it
// is about. `replaced` is the failed message a reply was sent again from, which leaves the
// thread with the reply's outcome (for an edit withdrawn unsent, the edit's own row, while
// `message` is the reply it would have replaced: then `withdrawn` is set). `sequence` counts
// emissions, so two equal steps are both seen.
struct MessageState {
    Q_GADGET
    QML_VALUE_TYPE(messageState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(MessageEntity message MEMBER message)
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(qint64 sequence MEMBER sequence)
public:
    enum Kind {
        init = 0,
        initialReply,
        updateReply,
        loadingResend,
        successResend,
        loadingDelete,
        successDelete,
        failedUpdateStatus,
    };
    Q_ENUM(Kind)

    int kind = init;
    MessageEntity message;
    bool success = false;
    std::optional<MessageEntity> replaced;
    bool withdrawn = false;
    qint64 sequence = 0;

    bool operator==(const MessageState&) const = default;
};
