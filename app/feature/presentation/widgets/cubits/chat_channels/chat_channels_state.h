#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/dropdown/dropdown_item_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The connected stores offered for choosing: every store row, one dropdown option per row and
// the options that the caller had chosen before the list arrived.
struct ChatChannelsState {
    Q_GADGET
    QML_VALUE_TYPE(chatChannelsState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariantList options READ optionMaps)
    Q_PROPERTY(QVariantList chosen READ chosenMaps)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    QString message;
    QList<ChannelStoreEntity> rows;
    QList<DropdownItemEntity> options;
    QList<DropdownItemEntity> chosen;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    QVariantList optionMaps() const;
    QVariantList chosenMaps() const;

    // Each chosen id adds its option once more, in option order; ids without an option drop.
    static ChatChannelsState loaded(QList<ChannelStoreEntity> rows, const QStringList& chosenIds);

    bool operator==(const ChatChannelsState&) const = default;
};
