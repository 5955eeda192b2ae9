#pragma once

#include "feature/domain/entities/message/message_entity.h"

#include <QByteArray>
#include <QHashFunctions>
#include <optional>

// Box record of a failed message (type id 1), fields numbered 0 to 38 in the record's order,
// and field 100 the id of the user whose reply it is. Records written before replies were kept
// per user have no field 100.
class MessageEntityCodec {
public:
    static constexpr int typeId = 1;
    // Apart from the message's own numbers: it tells whose the record is, not what it says.
    static constexpr int userIdField = 100;

    struct Stored {
        MessageEntity message;
        std::optional<qint64> userId;
    };

    QByteArray write(const MessageEntity& message,
                     const std::optional<qint64>& userId = std::nullopt) const;
    // Throws BoxException for truncated or corrupt bytes, or when the send state is missing.
    MessageEntity read(const QByteArray& bytes) const;
    Stored readStored(const QByteArray& bytes) const;

    bool operator==(const MessageEntityCodec&) const = default;
};

inline size_t qHash(const MessageEntityCodec&, size_t seed = 0) {
    return qHash(MessageEntityCodec::typeId, seed);
}
