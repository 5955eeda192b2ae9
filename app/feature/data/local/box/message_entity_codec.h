#pragma once

#include <QByteArray>
#include <QHashFunctions>

struct MessageEntity;

// Box record of a failed message (type id 1), fields numbered 0 to 36 in the record's order.
class MessageEntityCodec {
public:
    static constexpr int typeId = 1;

    QByteArray write(const MessageEntity& message) const;
    // Throws BoxException for truncated or corrupt bytes, or when the send state is missing.
    MessageEntity read(const QByteArray& bytes) const;

    bool operator==(const MessageEntityCodec&) const = default;
};

inline size_t qHash(const MessageEntityCodec&, size_t seed = 0) {
    return qHash(MessageEntityCodec::typeId, seed);
}
