#pragma once

#include "feature/domain/entities/message/claimed_copy_entity.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>

// Box record of a user's claimed server rows (type id 3): field 0 maps each buyer id to a map
// of server id to the created-at of the reply that row confirmed.
class ClaimedCopiesCodec {
public:
    static constexpr int typeId = 3;

    QByteArray write(const QList<ClaimedCopyEntity>& copies) const;
    // Throws BoxException for truncated or corrupt bytes; entries that name no row are skipped.
    QList<ClaimedCopyEntity> read(const QByteArray& bytes) const;

    bool operator==(const ClaimedCopiesCodec&) const = default;
};

inline size_t qHash(const ClaimedCopiesCodec&, size_t seed = 0) {
    return qHash(ClaimedCopiesCodec::typeId, seed);
}
