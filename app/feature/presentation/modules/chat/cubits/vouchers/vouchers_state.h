#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "feature/domain/entities/voucher/voucher_param.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The vouchers of the open conversation's store, 25 a page as the agent scrolls; `param` names
// the channel, store, status and search they were loaded for, the last page loaded and the
// token of the next page.
struct VouchersState {
    Q_GADGET
    QML_VALUE_TYPE(vouchersState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loaded READ loaded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QVariant vouchers READ rowMaps)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(QString message READ messageText)
public:
    VoucherParam param = initialParam();
    QList<VoucherEntity> vouchers;
    bool isLastPage = false;
    std::optional<qint64> time;
    std::optional<QString> messageError;
    DataStatusEnum fetchStatus = DataStatusEnum::idle;

    static VoucherParam initialParam() {
        VoucherParam initial;
        initial.channelId = -1;
        initial.storeId = -1;
        initial.status = QStringLiteral("ongoing");
        initial.page = 0;
        initial.pageSize = VoucherParam::kPageSize;
        return initial;
    }

    bool loading() const { return fetchStatus == DataStatusEnum::loading; }
    bool loaded() const { return fetchStatus == DataStatusEnum::loaded; }
    bool failed() const { return fetchStatus == DataStatusEnum::failed; }
    // Loaded without a row.
    bool empty() const { return loaded() && vouchers.isEmpty(); }
    QVariant rowMaps() const { return record_values::toVariant(vouchers); }
    QString messageText() const { return messageError.value_or(QString()); }

    bool operator==(const VouchersState&) const = default;
};
