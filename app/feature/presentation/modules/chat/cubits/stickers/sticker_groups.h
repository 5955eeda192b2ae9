#pragma once

#include "feature/domain/entities/sticker/sticker_entity.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The stickers of one "sticker_type" (possibly absent), in the backend's order.
struct StickerGroup {
    std::optional<QString> type;
    QList<StickerEntity> stickers;

    bool operator==(const StickerGroup&) const = default;

    // One group per type, in the order the types first occur.
    static QList<StickerGroup> byType(const QList<StickerEntity>& stickers);
    // [{"type": text or null, "stickers": [the stickers' fields]}] for QML.
    static QVariant toVariant(const QList<StickerGroup>& groups);
};
