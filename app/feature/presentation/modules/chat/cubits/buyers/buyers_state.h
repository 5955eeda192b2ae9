#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/conversation/buyer_active_entity.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/conversation/conversation_param.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The inbox list: the current query, its rows (newest on top), whether more pages exist, the
// open conversation and how the last load went. `time` marks every publication. The rows
// reach QML through the holder's list model, the rest through the properties below.
struct BuyersState {
    Q_GADGET
    QML_VALUE_TYPE(buyersState)
    Q_PROPERTY(int fetchStatus READ fetchStatusValue)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(QString messageError READ messageErrorText)
    Q_PROPERTY(double activeBuyerId READ activeBuyerIdNumber)
    Q_PROPERTY(int activeStage READ activeStageValue)
    // A status, store, tag or sentiment filter narrows the query.
    Q_PROPERTY(bool filterActive READ filterActiveValue)
public:
    ConversationParam param;
    RowList<ConversationEntity> buyers;
    bool isLastPage = false;
    std::optional<qint64> time;
    std::optional<BuyerActiveEntity> buyerActive;
    DataStatusEnum fetchStatus = DataStatusEnum::loading;
    std::optional<QString> messageError;

    bool operator==(const BuyersState&) const = default;

    int fetchStatusValue() const { return static_cast<int>(fetchStatus); }
    QString messageErrorText() const { return messageError.value_or(QString()); }
    // -1 when no conversation is open.
    qint64 activeBuyerIdValue() const { return activeBuyerId().value_or(-1); }
    double activeBuyerIdNumber() const { return double(activeBuyerIdValue()); }
    int activeStageValue() const;
    bool filterActiveValue() const { return param.filterActive(); }

    std::optional<qint64> activeBuyerId() const;
    const ConversationEntity* activeConversation() const;
    bool isActive(qint64 buyerId) const { return activeBuyerId() == buyerId; }
};
