/*
 * Carries both sticker sets to QML under one status, from which the three flags are derived. The
 * cubit replaces the whole value at each step, so the two sets change together.
 */
#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "cubits/stickers/sticker_groups.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sticker sets of the two marketplaces that take stickers, grouped by sticker type: idle,
// loading, loaded or failed (the text).
struct StickersState {
    Q_GADGET
    QML_VALUE_TYPE(stickersState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant lazada READ lazadaGroups)
    Q_PROPERTY(QVariant shopee READ shopeeGroups)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    // The cubit fills this struct by position, so the order of status, lazada, shopee and message
    // is part of its use.
    QList<StickerGroup> lazada;
    QList<StickerGroup> shopee;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    // Builds the nested maps anew on each read, leaving the stored groups unchanged.
    QVariant lazadaGroups() const { return StickerGroup::toVariant(lazada); }
    QVariant shopeeGroups() const { return StickerGroup::toVariant(shopee); }

    bool operator==(const StickersState&) const = default;
};
