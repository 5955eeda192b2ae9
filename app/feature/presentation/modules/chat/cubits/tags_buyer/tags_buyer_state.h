#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/dropdown/dropdown_item_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The buyer tags offered for choosing: every tag, one dropdown option per tag and the options
// the caller had chosen before the list arrived. Loading until the first load ends.
struct TagsBuyerState {
    Q_GADGET
    QML_VALUE_TYPE(tagsBuyerState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant options READ optionMaps)
    Q_PROPERTY(QVariant chosen READ chosenMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::loading;
    QList<TagEntity> tags;
    QList<DropdownItemEntity> options;
    QList<DropdownItemEntity> chosen;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    QVariant optionMaps() const { return record_values::toVariant(options); }
    QVariant chosenMaps() const { return record_values::toVariant(chosen); }

    bool operator==(const TagsBuyerState&) const = default;
};
