/*
 * Splits a flat sticker list into groups by type and turns the groups into maps for QML.
 */
#include "cubits/stickers/sticker_groups.h"

#include "core/abstract/record_field_values.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

QList<StickerGroup> StickerGroup::byType(const QList<StickerEntity>& stickers) {
    QList<StickerGroup> groups;
    for (const StickerEntity& sticker : stickers) {
        // Absent types compare equal, so they share one group, apart from a present but empty
        // type. Types A, B, A give A with two stickers, then B with one.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const StickerGroup& g) {
            return g.type == sticker.stickerType;
        });
        if (group == groups.end())
            groups.append({sticker.stickerType, {sticker}});
        else
            group->stickers.append(sticker);
    }
    return groups;
}

QVariant StickerGroup::toVariant(const QList<StickerGroup>& groups) {
    QVariantList out;
    for (const StickerGroup& group : groups)
        out.append(
            QVariantMap{{QStringLiteral("type"), record_values::toVariant(group.type)},
                        {QStringLiteral("stickers"), record_values::toVariant(group.stickers)}});
    return out;
}
