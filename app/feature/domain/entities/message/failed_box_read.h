#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QList>

// The failed-message box of the signed-in user, as read.
struct FailedBoxRead {
    QList<MessageEntity> messages;
    // False when a record could not be read: it may have been any buyer's.
    bool whole = true;
};
