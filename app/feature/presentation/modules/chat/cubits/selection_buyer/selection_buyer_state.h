#pragma once

#include "core/constants/enums/buyer_selection_type_enum.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The conversations picked for a bulk action, in the order picked; no type: no selection runs.
struct SelectionBuyerState {
    Q_GADGET
    QML_VALUE_TYPE(selectionBuyerState)
    Q_PROPERTY(bool selecting READ selecting)
    Q_PROPERTY(QList<qint64> buyerIds MEMBER buyerIds)
    // How many are picked, for QML, which cannot read the ids' type.
    Q_PROPERTY(int count READ count)
public:
    std::optional<BuyerSelectionTypeEnum> type;
    QList<qint64> buyerIds;

    bool selecting() const { return type.has_value(); }
    int count() const { return int(buyerIds.size()); }
    Q_INVOKABLE bool isSelected(qint64 buyerId) const { return buyerIds.contains(buyerId); }

    bool operator==(const SelectionBuyerState&) const = default;
};
